#include "view/Turn.h"

// Placeholder until this unit is built.
namespace orvane {
void TurnBoard(Viewer&) {}
}  // namespace orvane
