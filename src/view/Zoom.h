#pragma once
// Zoom about a point and the zoom commands.

#include "model/Viewer.h"

namespace orvane {

// Scales the view by factor about the canvas point (cx, cy): every coordinate of both
// sides and the centre. Refused silently when factor x BoardScale would reach 256000 or
// fall to 30. Does not redraw.
void ZoomAt(Viewer& v, float factor, float cx, float cy);

// Zoom in or out by 2 about the canvas centre, then redraw (also when refused).
void ZoomIn(Viewer& v);
void ZoomOut(Viewer& v);

// The mouse wheel (or a pinch): zooms by 2 per step in (steps > 0) or out (steps < 0)
// about the canvas point (x, y) with ZoomAt, redrawing once per step.
void WheelZoom(Viewer& v, int steps, float x, float y);

// Back to the centred fit of a fresh load, then redraw.
void ZoomToFit(Viewer& v);

}  // namespace orvane
