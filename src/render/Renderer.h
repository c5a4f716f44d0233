#pragma once
// Drawing the board model onto Picture1 and the navigator.

#include "model/Viewer.h"

namespace orvane {

// Clears the canvas (background picture removed) and draws outline, pins, part boxes and
// nails of the shown side, then the navigator. The one redraw entry.
void RedrawBoard(Viewer& v);

// The layers of RedrawBoard, in drawing order.
void DrawOutline(Viewer& v);
void DrawPins(Viewer& v);
void DrawParts(Viewer& v);
void DrawNails(Viewer& v);
void DrawNavigator(Viewer& v);

// Draws the outline thumbnail of a freshly centred board into picNavigate and keeps it
// as NavigatorImage; shows the navigator.
void DrawNavigatorThumbnail(Viewer& v);

}  // namespace orvane
