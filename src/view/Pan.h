#pragma once
// Moving the view: the pan that ends in a redraw.

#include "model/Viewer.h"

namespace orvane {

// Shifts every coordinate of both sides and the centre by (dx, dy), then redraws.
void PanBy(Viewer& v, float dx, float dy);

// The shift of PanBy alone, for a caller that redraws next anyway.
void ShiftBy(Viewer& v, float dx, float dy);

}  // namespace orvane
