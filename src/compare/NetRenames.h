#pragma once
// The nets of one board that the other has not by name, and among them those renamed: a
// net of the old board whose members are exactly those of a new net.

#include <cstdint>
#include <vector>

#include "compare/BoardDiff.h"
#include "compare/Revisions.h"

namespace orvane {

struct NetComparison {
  NetChanges changes;
  // For each common net number of an old net renamed, the number of its new name; else
  // BoardIndex::kNone.
  std::vector<uint32_t> renamedTo;

  bool IsRename(uint32_t oldNet, uint32_t newNet) const {
    return oldNet < renamedTo.size() && renamedTo[oldNet] == newNet && newNet != BoardIndex::kNone;
  }
};

// A net's members are its pins (part and pin number, whatever the side), or its nails (name
// and side) when it has no pins. A net without a name is no net here.
NetComparison CompareNets(const Revisions& revisions);

}  // namespace orvane
