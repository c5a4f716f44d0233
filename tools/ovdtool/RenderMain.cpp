// ovdtool-render FILE.ovd OUT.png [--size W,H] [commands...]: what `ovdtool render` runs,
// and ovdtool-render report FILE.ovd --pdf OUT.pdf ...: what `ovdtool report --pdf` runs;
// the subcommands that need Qt.

#include <string_view>

#include "ReportOptions.h"
#include "Subcommands.h"
#include "reader/LargePageHeap.h"

int main(int argc, char** argv) {
  orvane::UseLargePagesForHeap();
  if (argc > 1 && std::string_view(argv[1]) == "report")
    return orvane::ovdtool::ReportPdf(orvane::ovdtool::Args(argv + 2, argv + argc));
  return orvane::ovdtool::Render(orvane::ovdtool::Args(argv + 1, argv + argc));
}
