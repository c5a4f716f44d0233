#pragma once
// The parts of two boards compared by name: added, removed, moved (the middle of its boxes,
// when more than half of its pins found in both boards moved too) and on other sides.

#include "compare/BoardDiff.h"
#include "compare/BoardShift.h"
#include "compare/CompareItems.h"
#include "compare/Revisions.h"

namespace orvane {

ItemChanges CompareParts(const Revisions& revisions, const PlaceCompare& places,
                         const PinMoves& pins);

}  // namespace orvane
