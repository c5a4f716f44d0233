#pragma once
// The four find commands of the menu bar (and the keys C, A, P and N).

#include "model/Viewer.h"

namespace orvane {

void FindComponent(Viewer& v);
void FindNail(Viewer& v);
void FindPin(Viewer& v);
void FindNet(Viewer& v);

}  // namespace orvane
