#pragma once
// Turning the board over.

#include "model/Viewer.h"

namespace orvane {

// Mirrors every X of both sides and CentreX about the canvas's vertical midline, toggles
// ShowTop and shows "TOP" or "Bottom" in lblTB. Does not redraw.
void TurnBoard(Viewer& v);

}  // namespace orvane
