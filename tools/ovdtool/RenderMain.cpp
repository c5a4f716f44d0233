// ovdtool-render FILE.ovd OUT.png [--size W,H] [commands...]: what `ovdtool render` runs,
// the one subcommand that needs Qt.

#include "Subcommands.h"
#include "reader/LargePageHeap.h"

int main(int argc, char** argv) {
  orvane::UseLargePagesForHeap();
  return orvane::ovdtool::Render(orvane::ovdtool::Args(argv + 1, argv + argc));
}
