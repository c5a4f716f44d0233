// ovdtool: the viewer without a window, for scripts, tests and a quick look at a board.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ReportOptions.h"
#include "Subcommands.h"
#include "platform/Program.h"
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
// loading the toolkit's libraries. It takes the arguments after "render".
int RunRender(const orvane::ovdtool::Args& args) {
  const std::string program = orvane::HelperProgramPath("ovdtool-render");
  const orvane::Error failed = orvane::platform::RunInPlace(program, args);
  std::fprintf(stderr, "ovdtool: %s cannot be started: %s\n", program.c_str(),
               failed.message.c_str());
  return orvane::ovdtool::kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ovdtool;
  orvane::UseLargePagesForHeap();
  orvane::platform::UseBinaryStandardOutput();
  const std::vector<std::string> all = orvane::platform::ProgramArguments(argc, argv);
  if (all.empty()) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string_view name = all[0];
  const Args args(all.begin() + 1, all.end());
  if (name == "--help" || name == "-h") return PrintUsage(kUsageText, true);
  if (name == "render") return RunRender(args);
  // A report on paper is painted with Qt too: the render program takes "report ...".
  if (name == "report" && AsksForPdf(args)) return RunRender(Args(all.begin(), all.end()));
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
