// make-large-board OUT.ovd: writes the large board of the benchmarks as a board file.

#include <cstdio>

#include "jetwriter/JetWriter.h"
#include "largeboard/LargeBoard.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make-large-board OUT.ovd\n", stderr);
    return 2;
  }
  const auto written = orvane::WriteJetFile(argv[1], orvane::bench::LargeBoardTables());
  if (!written) {
    std::fprintf(stderr, "make-large-board: %s\n", written.error().message.c_str());
    return 1;
  }
  return 0;
}
