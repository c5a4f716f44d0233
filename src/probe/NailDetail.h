#pragma once
// The nail detail window's contents.

#include "model/Viewer.h"

namespace orvane {

// Lists every pin and nail of both sides on the net of the nail just probed on the shown
// side and shows the nail detail window modally; does nothing when no nail was probed.
void ShowNailDetail(Viewer& v);

}  // namespace orvane
