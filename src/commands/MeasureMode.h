#pragma once
// The measure mode of the canvas (the M key, View > Measure; Esc ends it) and the pointer's
// position in the status bar. In the mode a left click sets an end of the ruler, snapped
// to a pin, nail or part corner near it; the second end writes the measure to the status
// bar, and the next click starts a new one.

#include "model/Viewer.h"

namespace orvane {

// Starts the mode (again): the ruler goes, and the position panel says the mode.
void StartMeasure(Viewer& v);

// Ends the mode and takes the ruler away; false when the mode was not on.
bool EndMeasure(Viewer& v);

// A left click at canvas point (x, y) in the mode; false, doing nothing, outside it.
// Redraws.
bool MeasureClick(Viewer& v, float x, float y);

// The position panel for the pointer at canvas point (x, y): the mode when it is on, then
// the board position in the file's units ("" without a board).
void ShowPointerPosition(Viewer& v, float x, float y);

// View > Units: what one file unit is, from now on; a ruler standing says its measure
// again in it.
void ChooseUnit(Viewer& v, LengthUnit unit);

// What the position panel says of the mode: "" outside it.
std::string MeasurePrompt(const Viewer& v);

}  // namespace orvane
