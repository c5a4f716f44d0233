#pragma once
// The navigator moves the view: a click brings the board point under it to the middle of
// the canvas, a drag moves the view box with the pointer. Positions are navigator twips, on
// the thumbnail as the navigator draws its view box.

#include "model/Viewer.h"

namespace orvane {

// The canvas point that navigator point (x, y) stands for.
struct CanvasPoint {
  double x = 0, y = 0;
};
CanvasPoint CanvasPointOfNavigator(const Viewer& v, double x, double y);

// Centres the view on the board point under navigator point (x, y); redraws.
void NavigatorClick(Viewer& v, float x, float y);

// Moves the view box by (dx, dy) navigator twips; redraws.
void NavigatorDrag(Viewer& v, float dx, float dy);

}  // namespace orvane
