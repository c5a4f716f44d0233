#pragma once
// The nail detail window's contents.

#include "model/Shell.h"
#include "model/Viewer.h"

namespace orvane {

// Lists every pin and nail of both sides on the net of the nail just probed on the shown
// side and shows the nail detail window modally; does nothing when no nail was probed.
void ShowNailDetail(Viewer& v);

// The window's contents for a nail: "Nail:" and "Net:" labels, then the pins (Part.Name)
// of TopPins and BottomPins and the nails of TopNails and BottomNails whose net text
// equals the nail's exactly, letter case included, each array from index 0 up.
NailDetail BuildNailDetail(const Board& board, const NailRecord& nail);

}  // namespace orvane
