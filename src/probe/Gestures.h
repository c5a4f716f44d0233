#pragma once
// The mouse gestures on the canvas. The canvas widget only feeds these; positions are in
// canvas twips. Buttons: 1 left, 2 right, 4 middle.

#include "model/Viewer.h"

namespace orvane {

void MousePress(Viewer& v, int button, float x, float y);
// buttons: the set of buttons held, as a bit mask.
void MouseMove(Viewer& v, int buttons, float x, float y);
void MouseRelease(Viewer& v, int button, float x, float y);
void MouseDoubleClick(Viewer& v);

}  // namespace orvane
