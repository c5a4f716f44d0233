#include "find/FindCommands.h"

// Placeholder until this unit is built.
namespace orvane {
void FindComponent(Viewer&) {}
void FindNail(Viewer&) {}
void FindPin(Viewer&) {}
void FindNet(Viewer&) {}
}  // namespace orvane
