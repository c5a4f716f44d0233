#include "Subcommands.h"

// Placeholder until this subcommand is built.
namespace orvane::ovdtool {
int Info(const Args&) { return kUsage; }
}  // namespace orvane::ovdtool
