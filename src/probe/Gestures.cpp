#include "probe/Gestures.h"

// Placeholder until this unit is built.
namespace orvane {
void MousePress(Viewer&, int, float, float) {}
void MouseMove(Viewer&, int, float, float) {}
void MouseRelease(Viewer&, int, float, float) {}
void MouseDoubleClick(Viewer&) {}
}  // namespace orvane
