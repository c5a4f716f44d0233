// orvane: the board viewer. The command line's arguments, joined by single blanks, name a
// board file to open when the window first becomes active. A word beginning with "--" is
// an option: "--help" prints the usage, any other is refused with it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "orvane/DisplayCheck.h"
#include "qt/ViewerMain.h"

namespace {

constexpr const char* kUsage =
    "usage: orvane [FILE.ovd]\n"
    "  Opens the board file, if named, in the viewer's window (a name of several words\n"
    "  may be given unquoted; a name beginning with -- as ./--name).\n"
    "  --help   this text\n";

// 0 for --help, 2 for another option, -1 to go on and open the window.
int CheckOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") return std::fputs(kUsage, stdout), 0;
    if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "orvane: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int code = CheckOptions(argc, argv); code >= 0) return code;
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
