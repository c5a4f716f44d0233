#pragma once
// Stepping through what a find marked: one item after another brought to the middle of
// the view, with its readout and its place among them in the status bar.

#include <cstddef>
#include <vector>

#include "model/Viewer.h"

namespace orvane {

// One marked pin, nail or part box: its side and its index in that side's array.
struct MarkedItem {
  enum class Kind { Pin, Nail, Part };
  Kind kind;
  bool top;
  size_t index;
};

// The items the highlight lists name, in step order: the top side's pins, nails and part
// boxes, then the bottom side's, each list in its order; an item named twice counts once,
// and an index beyond its array not at all.
std::vector<MarkedItem> MarkedItems(const Viewer& v);

// With two or more items marked, moves to the next (forward) or the previous one, round
// from the last to the first and back: turns the board to the item's side if needed,
// zooms to FindScale, brings the item to the middle of Picture1 (a part box by its corner
// X1, Y1, as Find component does) and writes its readout followed by "  k of n" to the
// status bar. The marks stay. The first step after the marks change starts from the
// marked item at the middle of the view (the one a find has just brought there), else
// from the first (forward) or the last item. Returns false, changing nothing, when fewer
// than two items are marked.
bool StepThroughFound(Viewer& v, bool forward);

}  // namespace orvane
