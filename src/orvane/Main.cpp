// orvane: the board viewer. The command line's arguments, joined by single blanks, name a
// board file to open when the window first becomes active.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvane/DisplayCheck.h"
#include "qt/ViewerMain.h"

int main(int argc, char** argv) {
#ifndef _WIN32  // Windows always has its desktop
  const std::string missing = orvane::MissingDisplay(
      std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (!missing.empty()) {
    std::fputs(missing.c_str(), stderr);
    return 1;
  }
#endif
  orvane::RunViewer(argc, argv);
}
