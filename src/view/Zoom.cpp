#include "view/Zoom.h"

// Placeholder until this unit is built.
namespace orvane {
void ZoomAt(Viewer&, float, float, float) {}
void ZoomIn(Viewer&) {}
void ZoomOut(Viewer&) {}
void ZoomToFit(Viewer&) {}
void WheelZoom(Viewer&, int, float, float) {}
}  // namespace orvane
