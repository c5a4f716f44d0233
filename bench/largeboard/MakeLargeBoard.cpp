// make-large-board [--scale K] OUT.ovd: writes the large board of the benchmarks as a
// board file, at K times its area (K a whole number, 1 unless given).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "jetwriter/JetWriter.h"
#include "largeboard/LargeBoard.h"

namespace {

int Usage() {
  std::fputs("usage: make-large-board [--scale K] OUT.ovd\n", stderr);
  return 2;
}

// A whole number from 1 to 1000, or 0.
int ParseScale(const char* text) {
  char* end = nullptr;
  const long k = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && k >= 1 && k <= 1000 ? static_cast<int>(k) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  int scale = 1;
  int next = 1;
  if (argc == 4 && std::string(argv[1]) == "--scale") {
    scale = ParseScale(argv[2]);
    if (scale == 0) return Usage();
    next = 3;
  }
  if (argc != next + 1) return Usage();
  const auto written = orvane::WriteJetFile(argv[next], orvane::bench::LargeBoardTables(scale));
  if (!written) {
    std::fprintf(stderr, "make-large-board: %s\n", written.error().message.c_str());
    return 1;
  }
  return 0;
}
