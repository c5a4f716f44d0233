#include "render/Renderer.h"

// Placeholder until this unit is built.
namespace orvane {
void RedrawBoard(Viewer&) {}
void DrawOutline(Viewer&) {}
void DrawPins(Viewer&) {}
void DrawParts(Viewer&) {}
void DrawNails(Viewer&) {}
void DrawNavigator(Viewer&) {}
void DrawNavigatorThumbnail(Viewer&) {}
void PanBy(Viewer&, float, float) {}
}  // namespace orvane
