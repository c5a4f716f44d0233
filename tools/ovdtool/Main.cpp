// ovdtool: the viewer without a window, for scripts, tests and a quick look at a board.

#include <cstdio>
#include <string>
#include <string_view>

#include "Subcommands.h"
#include "reader/LargePageHeap.h"

namespace {

constexpr const char* kUsageText =
    "usage: ovdtool make OUT.ovd --layout L.csv --pin P.csv --nail N.csv\n"
    "       ovdtool export FILE.ovd DIR\n"
    "       ovdtool info FILE.ovd [--canvas W,H] [--records]\n"
    "       ovdtool render FILE.ovd OUT.png [--size W,H] [commands...]\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ovdtool;
  orvane::UseLargePagesForHeap();
  if (argc < 2) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string_view name = argv[1];
  const Args args(argv + 2, argv + argc);
  if (name == "make") return Make(args);
  if (name == "export") return Export(args);
  if (name == "info") return Info(args);
  if (name == "render") return Render(args);
  std::fputs(kUsageText, stderr);
  return kUsage;
}
