#include "report/BoxGrid.h"

namespace orvane {

BoxGrid::BoxGrid(const std::vector<PlaneBox>& boxes) {
  if (boxes.empty()) return;
  double x1 = boxes[0].x1, y1 = boxes[0].y1;
  minX_ = boxes[0].x0, minY_ = boxes[0].y0;
  for (const PlaneBox& b : boxes) {
    minX_ = std::min(minX_, b.x0), minY_ = std::min(minY_, b.y0);
    x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
  const double width = x1 - minX_, height = y1 - minY_;
  // About one cell per item: the area shared out, then widened until the cells are few.
  const double n = static_cast<double>(boxes.size());
  cell_ = std::max(std::sqrt(width * height / n), std::max(width, height) / n);
  if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
  while ((std::floor(width / cell_) + 1) * (std::floor(height / cell_) + 1) > 2 * n + 16)
    cell_ *= 2;
  columns_ = static_cast<int64_t>(width / cell_) + 1;
  rows_ = static_cast<int64_t>(height / cell_) + 1;
  // Two passes of a counting sort: how many items each cell holds, then the items.
  start_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
  for (const bool fill : {false, true}) {
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    if (fill) items_.resize(start_.back());
    for (uint32_t i = 0; i < boxes.size(); ++i) {
      const PlaneBox& b = boxes[i];
      for (int64_t r = Row(b.y0); r <= Row(b.y1); ++r) {
        for (int64_t c = Column(b.x0); c <= Column(b.x1); ++c) {
          const auto cell = static_cast<size_t>(r * columns_ + c);
          if (fill)
            items_[next[cell]++] = i;
          else
            ++start_[cell + 1];
        }
      }
    }
    if (!fill)
      for (size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
  }
}

double DistanceToBox(double x, double y, const PlaneBox& b) {
  const double dx = std::max({b.x0 - x, 0.0, x - b.x1});
  const double dy = std::max({b.y0 - y, 0.0, y - b.y1});
  return std::hypot(dx, dy);
}

double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1) {
  const double vx = x1 - x0, vy = y1 - y0, length2 = vx * vx + vy * vy;
  double t = length2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (x0 + t * vx), y - (y0 + t * vy));
}

}  // namespace orvane
