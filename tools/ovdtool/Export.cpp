#include "Subcommands.h"

// Placeholder until this subcommand is built.
namespace orvane::ovdtool {
int Export(const Args&) { return kUsage; }
}  // namespace orvane::ovdtool
