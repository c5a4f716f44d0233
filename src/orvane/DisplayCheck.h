#pragma once
// Whether the viewer has a display to open its window on, checked before the toolkit
// starts: without one the toolkit aborts with a message about reinstalling.

#include <string>

namespace orvane {

// What is missing, in plain words, when neither an X11 nor a Wayland display is named;
// "" when there is one to try, or when QT_QPA_PLATFORM names a platform of its own choice.
// The arguments are the values of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, or null.
inline std::string MissingDisplay(const char* platform, const char* display,
                                  const char* waylandDisplay) {
  const auto named = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (named(platform) || named(display) || named(waylandDisplay)) return {};
  return "orvane: there is no display to open the window on: neither DISPLAY (X11) nor "
         "WAYLAND_DISPLAY (Wayland) is set. Start the viewer in a desktop session, or over "
         "ssh -X. Without a display, `ovdtool render FILE.ovd OUT.png` draws a board into a "
         "picture.\n";
}

}  // namespace orvane
