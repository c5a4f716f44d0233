#include "view/Commands.h"

// Placeholder until this unit is built.
namespace orvane {
void RunCommand(Viewer&, Command) {}
bool HandleKeyDown(Viewer&, int) { return false; }
}  // namespace orvane
