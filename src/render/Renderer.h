#pragma once
// Drawing the board model onto Picture1 and the navigator.

#include "model/Viewer.h"

namespace orvane {

// Paints the viewer's board on canvas and navigator, changing nothing of the viewer: clears
// the canvas (background picture removed) and draws, in this order, the outline; the pins,
// part boxes and nails; the labels of marked items; the marks again over them; the step
// ring; DrawOver; the ruler; then the navigator's thumbnail and view box. Those layers are
// drawn for the shown side, and as the view of both sides asks for the other side too:
// faint under it, or in the right pane (render/SidePanes.h). cache keeps what one painting
// computes for the next on the same surfaces. The screen, pictures, prints and ovdtool
// render all paint through it.
void PaintBoard(const Viewer& v, DrawingSurface& canvas, DrawingSurface& navigator,
                DrawCache& cache);

// Paints the viewer on its own canvas (the surface its pane stands for) and navigator with
// its own cache: the screen's redraw.
void RedrawBoard(Viewer& v);

// Layers of PaintBoard alone, of the side flag's side on the viewer's own pane.
void DrawOutline(const Viewer& v, DrawingSurface& canvas);
void DrawOutline(Viewer& v);
void DrawPins(Viewer& v);
void DrawParts(Viewer& v);
void DrawNails(Viewer& v);
void DrawNavigator(const Viewer& v, const DrawingSurface& canvas, DrawingSurface& navigator);

// Draws the outline thumbnail of a freshly centred board into picNavigate and keeps it
// as NavigatorImage; shows the navigator.
void DrawNavigatorThumbnail(Viewer& v);

}  // namespace orvane
