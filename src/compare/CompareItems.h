#pragma once
// The nails and the pins of two boards compared: matched by key, then the leftovers by
// identity alone (an item on the other side), each pair looked at for a move and for the
// fields that hold other values.

#include <cstdint>
#include <vector>

#include "compare/BoardDiff.h"
#include "compare/BoardShift.h"
#include "compare/NetRenames.h"
#include "compare/Revisions.h"

namespace orvane {

// Per common part number: its pins found in both boards, and how many of them moved.
struct PinMoves {
  std::vector<uint32_t> matched, moved;
};

// The moves of the nails and pins of one key in both boards, no shift taken off: what a
// common shift is looked for in.
std::vector<FilePoint> KeyedMoves(const Revisions& revisions);

ItemChanges CompareNails(const Revisions& revisions, const NetComparison& nets,
                         const PlaceCompare& places);
ItemChanges ComparePins(const Revisions& revisions, const NetComparison& nets,
                        const PlaceCompare& places, PinMoves& perPart);

}  // namespace orvane
