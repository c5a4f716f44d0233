// ovdtool: the viewer without a window, for scripts, tests and a quick look at a board.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ReportOptions.h"
#include "Subcommands.h"
#include "reader/BoardFileReader.h"
#include "reader/LargePageHeap.h"

namespace {

constexpr const char* kUsageText =
    "usage: ovdtool make OUT.ovd --layout L.csv --pin P.csv --nail N.csv\n"
    "       ovdtool export FILE.ovd DIR\n"
    "       ovdtool info FILE.ovd [--canvas W,H] [--records]\n"
    "       ovdtool render FILE.ovd OUT.png [--size W,H] [commands...]\n"
    "       ovdtool report FILE.ovd [--json | --csv DIR | --pdf OUT.pdf] [--spacing D]\n"
    "                      [--unit U] [--keepout-pin D] [--keepout-part D] [--keepout-outline D]\n"
    "       ovdtool lists FILE.ovd DIR\n"
    "       ovdtool tables FILE\n"
    "       ovdtool dump FILE TABLE [--json]\n"
    "       ovdtool diff OLD.ovd NEW.ovd [--json] [--csv DIR] [--tolerance D]\n"
    "       ovdtool convert IN OUT.ovd\n"
    "       ovdtool measure FILE FROM TO [--unit file|inch|mil|mm]\n";

// render draws with Qt, so it is a program of its own: the other subcommands start without
// loading the toolkit's libraries. It takes the arguments after "render", or "report" and
// its arguments for a PDF.
int RunRender(char** args) {
  const std::string program = orvane::HelperProgramPath("ovdtool-render");
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (char** a = args; *a != nullptr; ++a) argv.push_back(*a);
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  std::fprintf(stderr, "ovdtool: %s cannot be started: %s\n", program.c_str(),
               std::strerror(errno));
  return orvane::ovdtool::kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ovdtool;
  orvane::UseLargePagesForHeap();
  if (argc < 2) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h") return PrintUsage(kUsageText, true);
  if (name == "render") return RunRender(argv + 2);
  // A report on paper is painted with Qt too: the render program takes "report ...".
  if (name == "report" && AsksForPdf(Args(argv + 2, argv + argc))) return RunRender(argv + 1);
  const Args args(argv + 2, argv + argc);
  if (name == "make") return Make(args);
  if (name == "export") return Export(args);
  if (name == "info") return Info(args);
  if (name == "report") return Report(args);
  if (name == "lists") return Lists(args);
  if (name == "tables") return TablesOf(args);
  if (name == "dump") return Dump(args);
  if (name == "diff") return Diff(args);
  if (name == "convert") return Convert(args);
  if (name == "measure") return MeasureBetween(args);
  std::fputs(kUsageText, stderr);
  return kUsage;
}
