#include "report/NailPairCount.h"

#include <algorithm>
#include <cmath>

#include "report/NailSpacing.h"

namespace orvane {

namespace {

// A cell index along one axis for a position given in cells, clamped to [0, count - 1].
size_t CellIndex(double cells, size_t count) {
  if (!(cells > 0)) return 0;
  if (cells >= static_cast<double>(count - 1)) return count - 1;
  return static_cast<size_t>(cells);
}

// Whether a pair at canvas distance squared d2 counts: clear cases by the widened and
// narrowed radii, the few in between by the rounded distance.
class Closer {
 public:
  Closer(double scale, double threshold)
      : scale_(scale),
        threshold_(threshold),
        inner_(threshold * scale * (1 - 1e-6)),
        outer_(threshold * scale * (1 + 1e-6)) {}

  bool operator()(double d2) const {
    if (d2 < inner_ * inner_) return true;
    if (d2 > outer_ * outer_) return false;
    return FileDistance(std::sqrt(d2), scale_) < threshold_;
  }
  double Inner() const { return inner_; }
  double Outer() const { return outer_; }

 private:
  double scale_, threshold_, inner_, outer_;
};

// The points in square cells of about two points each, sorted by cell, with the running
// count of points before each cell.
class CountGrid {
 public:
  explicit CountGrid(const std::vector<PlanePoint>& points) {
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const PlanePoint& p : points) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    minX_ = x0, minY_ = y0, width_ = x1 - x0, height_ = y1 - y0;
    const double n = static_cast<double>(points.size());
    cell_ = std::max(std::sqrt(2 * width_ * height_ / n), std::max(width_, height_) / n);
    if (!(cell_ > 0)) cell_ = 1;
    while ((std::floor(width_ / cell_) + 1) * (std::floor(height_ / cell_) + 1) > 2 * n + 16)
      cell_ *= 2;
    columns_ = static_cast<size_t>(width_ / cell_) + 1;
    rows_ = static_cast<size_t>(height_ / cell_) + 1;
    Sort(points);
  }

  double Diagonal() const { return std::hypot(width_, height_); }
  // The points by cell, so that one after another they look at the same cells.
  const std::vector<PlanePoint>& Sorted() const { return sorted_; }

  // The points closer to p in rows after p's (each pair of two rows counted from its
  // first row only), and in p's own row (p itself among them).
  struct Near {
    uint64_t laterRows = 0, ownRow = 0;
  };
  Near CountNear(const PlanePoint& p, const Closer& closer) const {
    const size_t own = CellIndex((p.y - minY_) / cell_, rows_);
    const size_t last = CellIndex((p.y + closer.Outer() - minY_) / cell_, rows_);
    Near near{0, CountInRow(p, own, closer)};
    for (size_t row = own + 1; row <= last; ++row) near.laterRows += CountInRow(p, row, closer);
    return near;
  }

 private:
  uint64_t CountInRow(const PlanePoint& p, size_t row, const Closer& closer) const {
    const double y0 = minY_ + static_cast<double>(row) * cell_, y1 = y0 + cell_;
    const double nearY = p.y < y0 ? y0 - p.y : (p.y > y1 ? p.y - y1 : 0);
    const double farY = std::max(std::abs(p.y - y0), std::abs(p.y - y1));
    if (nearY > closer.Outer()) return 0;
    const double reach = std::sqrt(closer.Outer() * closer.Outer() - nearY * nearY);
    const size_t a = CellIndex((p.x - reach - minX_) / cell_, columns_);
    const size_t b = CellIndex((p.x + reach - minX_) / cell_, columns_);
    // Cells wholly inside the inner circle: [lo, hi), counted by their totals.
    size_t lo = b + 1, hi = b + 1;
    if (farY < closer.Inner()) {
      const double inside = std::sqrt(closer.Inner() * closer.Inner() - farY * farY);
      const double from = std::ceil((p.x - inside - minX_) / cell_);
      const double to = std::floor((p.x + inside - minX_) / cell_);
      if (to > from) {
        lo = std::clamp(static_cast<size_t>(std::max(0.0, from)), a, b + 1);
        hi = std::clamp(static_cast<size_t>(std::min(to, static_cast<double>(b + 1))), lo, b + 1);
      }
    }
    const size_t base = row * columns_;
    return start_[base + hi] - start_[base + lo] +
           CountInCells(p, start_[base + a], start_[base + lo], closer) +
           CountInCells(p, start_[base + hi], start_[base + b + 1], closer);
  }

  // The points sorted_[from, to) that are closer to p, one by one.
  uint64_t CountInCells(const PlanePoint& p, uint32_t from, uint32_t to,
                        const Closer& closer) const {
    uint64_t count = 0;
    for (uint32_t k = from; k < to; ++k) {
      const double dx = sorted_[k].x - p.x, dy = sorted_[k].y - p.y;
      count += closer(dx * dx + dy * dy);
    }
    return count;
  }

  size_t CellOf(const PlanePoint& p) const {
    return CellIndex((p.y - minY_) / cell_, rows_) * columns_ +
           CellIndex((p.x - minX_) / cell_, columns_);
  }

  // A counting sort of the points by cell.
  void Sort(const std::vector<PlanePoint>& points) {
    start_.assign(columns_ * rows_ + 1, 0);
    for (const PlanePoint& p : points) ++start_[CellOf(p) + 1];
    for (size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
    sorted_.resize(points.size());
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    for (const PlanePoint& p : points) sorted_[next[CellOf(p)]++] = p;
  }

  double minX_ = 0, minY_ = 0, width_ = 0, height_ = 0, cell_ = 1;
  size_t columns_ = 1, rows_ = 1;
  std::vector<uint32_t> start_;
  std::vector<PlanePoint> sorted_;
};

}  // namespace

uint64_t CountPairsCloserThan(const std::vector<PlanePoint>& points, double canvasPerFileUnit,
                              double threshold, const std::atomic<bool>* stop) {
  if (points.size() < 2 || !(threshold > 0)) return 0;
  const Closer closer(canvasPerFileUnit, threshold);
  const CountGrid grid(points);
  const uint64_t n = points.size();
  if (grid.Diagonal() < closer.Inner()) return n * (n - 1) / 2;
  // A pair within one row is counted from both its points, and p meets itself there.
  uint64_t across = 0, within = 0;
  const std::vector<PlanePoint>& sorted = grid.Sorted();
  for (size_t k = 0; k < sorted.size(); ++k) {
    if (k % 1024 == 0 && stop && stop->load(std::memory_order_relaxed)) return 0;
    const auto near = grid.CountNear(sorted[k], closer);
    across += near.laterRows, within += near.ownRow - 1;
  }
  return across + within / 2;
}

}  // namespace orvane
