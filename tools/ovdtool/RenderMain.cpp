// ovdtool-render FILE.ovd OUT.png [--size W,H] [commands...]: what `ovdtool render` runs,
// and ovdtool-render report FILE.ovd --pdf OUT.pdf ...: what `ovdtool report --pdf` runs;
// the subcommands that need Qt.

#include <string_view>

#include "ReportOptions.h"
#include "Subcommands.h"
#include "platform/Program.h"
#include "reader/LargePageHeap.h"

int main(int argc, char** argv) {
  orvane::UseLargePagesForHeap();
  orvane::platform::UseBinaryStandardOutput();
  const orvane::ovdtool::Args args = orvane::platform::ProgramArguments(argc, argv);
  if (!args.empty() && args[0] == "report")
    return orvane::ovdtool::ReportPdf(orvane::ovdtool::Args(args.begin() + 1, args.end()));
  return orvane::ovdtool::Render(args);
}
