#pragma once
// What a click would say: the readout of the pin, nail or part box under a point, found
// without changing anything, for the tool tip of a pointer resting over the board.

#include <string>

#include "model/Viewer.h"

namespace orvane {

// The status text a left click at canvas point (x, y) would write: the first nail of the
// shown side hit there, else its first pin, else its first part box; "" when none is hit.
// Highlights, status bar and view stay as they are.
std::string HoverReadout(const Viewer& v, float x, float y);

}  // namespace orvane
