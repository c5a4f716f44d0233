#pragma once
// The ruler of a measure drawn over the board: a line between its two ends with a cross on
// each, or the cross of the first end alone while the second is awaited. Its ends are in
// the file's units and reach the canvas through the view's frame.

#include "model/Viewer.h"

namespace orvane {

inline constexpr Rgb kRulerColour{0, 255, 255};

void DrawRuler(const Viewer& v, DrawingSurface& canvas);

}  // namespace orvane
