#include "Subcommands.h"

// Placeholder until this subcommand is built.
namespace orvane::ovdtool {
int Make(const Args&) { return kUsage; }
}  // namespace orvane::ovdtool
