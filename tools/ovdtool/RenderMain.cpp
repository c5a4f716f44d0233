// ovdtool-render FILE.ovd OUT.png [--size W,H] [commands...]: what `ovdtool render` runs,
// the one subcommand that needs Qt.

#include "Subcommands.h"
#include "platform/Program.h"
#include "reader/LargePageHeap.h"

int main(int argc, char** argv) {
  orvane::UseLargePagesForHeap();
  orvane::platform::UseBinaryStandardOutput();
  return orvane::ovdtool::Render(orvane::platform::ProgramArguments(argc, argv));
}
