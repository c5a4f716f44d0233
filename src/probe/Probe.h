#pragma once
// What lies under the point of the last press (PressX, PressY).

#include "model/Viewer.h"

namespace orvane {

// Clears every highlight, then highlights the first pin and the first nail of the shown
// side whose hit square holds the point and writes their readout to the status bar.
// Does not redraw.
void ProbePinsAndNails(Viewer& v);

// Highlights the first part box of the shown side that holds the point and writes its
// readout; changes nothing when none does. Does not redraw.
void ProbeParts(Viewer& v);

}  // namespace orvane
