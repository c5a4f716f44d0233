#include "Subcommands.h"

// Placeholder until this subcommand is built.
namespace orvane::ovdtool {
int Render(const Args&) { return kUsage; }
}  // namespace orvane::ovdtool
