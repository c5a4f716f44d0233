#pragma once
// A grid of where the records of one array lie, so that a redraw of a zoomed view visits
// the records of the cells on screen instead of every record of a large board. It is made
// over the records' extent as they lay when it was built and keeps serving as the view
// moves: the window asked for is taken back through the move (RecordMove) onto the grid.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "render/RecordMove.h"

namespace orvane {

// An axis-parallel rectangle, left <= right and top <= bottom.
struct Area {
  double left = 0, top = 0, right = 0, bottom = 0;
};

class DrawGrid {
 public:
  // The grid of count records, record i covering areaOf(i) (an Area).
  template <class AreaOf>
  static DrawGrid Build(size_t count, AreaOf areaOf);

  // Marks in seen (one bit a record) every record whose area, moved by move, may meet
  // window (in the coordinates of now), and every record the grid holds in no cell.
  void MarkMeeting(const RecordMove& move, Area window, std::vector<uint64_t>& seen) const;

 private:
  struct Axis {
    double low = 0, cellsPerUnit = 0;
    int cells = 1;
    int Cell(double v) const;
  };
  static Axis Over(double low, double high, double cells);
  void Place(size_t count, const std::vector<Area>& areas);

  Axis x_, y_;
  std::vector<int32_t> cellStart_;  // per cell, its first entry; one more at the end
  std::vector<int32_t> entries_;    // record indices of each cell
  std::vector<int32_t> loose_;      // records in no cell: not finite, or spanning many cells
};

template <class AreaOf>
DrawGrid DrawGrid::Build(size_t count, AreaOf areaOf) {
  std::vector<Area> areas(count);
  Area extent{0, 0, 0, 0};
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    const Area a = areaOf(i);
    areas[i] = a;
    if (!std::isfinite(a.left + a.right + a.top + a.bottom)) continue;
    if (!any) extent = a, any = true;
    extent = {std::min(extent.left, a.left), std::min(extent.top, a.top),
              std::max(extent.right, a.right), std::max(extent.bottom, a.bottom)};
  }
  // About four records a cell.
  const double cells = std::max(1.0, static_cast<double>(count) / 4);
  const double w = extent.right - extent.left, h = extent.bottom - extent.top;
  const double aspect = w > 0 && h > 0 ? w / h : 1;
  DrawGrid g;
  g.x_ = Over(extent.left, extent.right, std::sqrt(cells * aspect));
  g.y_ = Over(extent.top, extent.bottom, std::sqrt(cells / aspect));
  g.Place(count, areas);
  return g;
}

}  // namespace orvane
