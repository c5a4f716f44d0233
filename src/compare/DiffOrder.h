#pragma once
// The lists of a comparison in the order people read them: names in natural order (U2
// before U10), then pin number, side and field.

#include "compare/BoardDiff.h"

namespace orvane {

void PutInOrder(BoardDiff& diff);

}  // namespace orvane
