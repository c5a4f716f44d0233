// make-large-board [--scale K] OUT.ovd: writes the large board of the benchmarks as a
// board file, at K times its area (K a whole number, 1 unless given).

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "jetwriter/JetWriter.h"
#include "largeboard/LargeBoard.h"

namespace {

constexpr const char* kUsage = "usage: make-large-board [--scale K] OUT.ovd\n";

// A whole number from 1 to 1000, or 0.
int ParseScale(const char* text) {
  char* end = nullptr;
  const long k = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && k >= 1 && k <= 1000 ? static_cast<int>(k) : 0;
}

struct Options {
  int scale = 1;
  std::string out;
  bool help = false;
};

// The options, or nothing for bad usage: an unknown option, no output or two.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--scale") {
      if (++i == argc || (o.scale = ParseScale(argv[i])) == 0) return std::nullopt;
    } else if (arg.rfind("--", 0) == 0 || !o.out.empty()) {
      return std::nullopt;
    } else {
      o.out = arg;
    }
  }
  if (o.out.empty() && !o.help) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options || options->help) {
    std::fputs(kUsage, options ? stdout : stderr);
    return options ? 0 : 2;
  }
  const auto written =
      orvane::WriteJetFile(options->out, orvane::bench::LargeBoardTables(options->scale));
  if (!written) {
    std::fprintf(stderr, "make-large-board: %s\n", written.error().message.c_str());
    return 1;
  }
  return 0;
}
