#include "probe/ProbeGrid.h"

namespace orvane {

// A counting sort of the record indices by cell: taken in index order, each cell's
// entries come out ascending.
void ProbeGrid::Place(const std::vector<int32_t>& cellOf) {
  const size_t cells = static_cast<size_t>(x_.cells) * static_cast<size_t>(y_.cells);
  cellStart_.assign(cells + 1, 0);
  for (const int32_t cell : cellOf)
    if (cell >= 0) ++cellStart_[static_cast<size_t>(cell) + 1];
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(static_cast<size_t>(cellStart_[cells]));
  std::vector<int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < cellOf.size(); ++i) {
    if (cellOf[i] >= 0) entries_[static_cast<size_t>(next[static_cast<size_t>(cellOf[i])]++)] = static_cast<int32_t>(i);
  }
}

}  // namespace orvane
