#pragma once
// Items of the plane (points, boxes, segments: each by its bounding box) sorted into square
// cells, so that the nearest item to a point is found by looking at the cells round it,
// ring by ring, never at every item. The cells are sized to the items' density, so a
// search costs about the items it looks at, whatever the distance asked for.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orvane {

struct PlaneBox {
  double x0, y0, x1, y1;  // x0 <= x1, y0 <= y1
};

class BoxGrid {
 public:
  explicit BoxGrid(const std::vector<PlaneBox>& boxes);

  // The nearest item to (x, y) closer than limit, by distance(item) (the exact distance,
  // never less than that to its box); an item may be offered more than once. Returns the
  // item and its distance, or {UINT32_MAX, limit} when none is that close.
  template <class Distance>
  std::pair<uint32_t, double> Nearest(double x, double y, double limit, Distance distance) const {
    std::pair<uint32_t, double> best{UINT32_MAX, limit};
    if (start_.size() < 2) return best;
    const int64_t cx = Column(x), cy = Row(y);
    const int64_t rings = std::max({cx, cy, columns_ - 1 - cx, rows_ - 1 - cy});
    for (int64_t k = 0; k <= rings; ++k) {
      // Every item of a cell k rings out lies at least (k - 1) cells away.
      if (static_cast<double>(k - 1) * cell_ >= best.second) break;
      auto offer = [&](uint32_t item) {
        const double d = distance(item);
        if (d < best.second || (d == best.second && item < best.first && best.first != UINT32_MAX))
          best = {item, d};
      };
      ForEachInRing(cx, cy, k, offer);
    }
    return best;
  }

 private:
  int64_t Column(double x) const {
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((x - minX_) / cell_)), 0,
                               columns_ - 1);
  }
  int64_t Row(double y) const {
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((y - minY_) / cell_)), 0, rows_ - 1);
  }

  template <class Visit>
  void ForEachInCell(int64_t c, int64_t r, Visit& visit) const {
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return;
    const auto cell = static_cast<size_t>(r * columns_ + c);
    for (uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) visit(items_[k]);
  }

  template <class Visit>
  void ForEachInRing(int64_t cx, int64_t cy, int64_t k, Visit& visit) const {
    if (k == 0) return ForEachInCell(cx, cy, visit);
    for (int64_t c = cx - k; c <= cx + k; ++c) {
      ForEachInCell(c, cy - k, visit);
      ForEachInCell(c, cy + k, visit);
    }
    for (int64_t r = cy - k + 1; r <= cy + k - 1; ++r) {
      ForEachInCell(cx - k, r, visit);
      ForEachInCell(cx + k, r, visit);
    }
  }

  double minX_ = 0, minY_ = 0, cell_ = 1;
  int64_t columns_ = 1, rows_ = 1;
  std::vector<uint32_t> start_, items_;  // the items of cell k: items_[start_[k]..start_[k+1]]
};

// The distance from a point to a box, 0 inside it, and to a segment.
double DistanceToBox(double x, double y, const PlaneBox& b);
double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1);

}  // namespace orvane
