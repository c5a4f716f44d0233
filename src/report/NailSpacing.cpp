#include "report/NailSpacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <queue>
#include <tuple>

namespace orvane {

namespace {

struct Point {
  double x, y;
  uint32_t index;
};

std::vector<Point> PointsOf(const std::vector<PlanePoint>& places) {
  std::vector<Point> points;
  points.reserve(places.size());
  for (uint32_t i = 0; i < places.size(); ++i) points.push_back({places[i].x, places[i].y, i});
  return points;
}

// The points with at most keep of those at one place, the lowest indices, in index order.
// The nearest keep - 1 pairs are the same without the others: any pair with a dropped
// point loses to keep - 1 pairs of the kept ones at the same distance and lower indices.
std::vector<Point> WithStacksCut(std::vector<Point> points, size_t keep) {
  std::vector<Point> sorted = points;
  std::sort(sorted.begin(), sorted.end(), [](const Point& p, const Point& q) {
    return std::tuple(p.x, p.y, p.index) < std::tuple(q.x, q.y, q.index);
  });
  std::vector<Point> kept;
  size_t run = 0;
  for (size_t k = 0; k < sorted.size(); ++k) {
    const bool same = k > 0 && sorted[k].x == sorted[k - 1].x && sorted[k].y == sorted[k - 1].y;
    run = same ? run + 1 : 1;
    if (run <= keep) kept.push_back(sorted[k]);
  }
  if (kept.size() == points.size()) return points;
  std::sort(kept.begin(), kept.end(),
            [](const Point& p, const Point& q) { return p.index < q.index; });
  return kept;
}

std::vector<PlanePoint> PlacesOf(const std::vector<NailRecord>& nails) {
  std::vector<PlanePoint> places(RealCount(nails));
  for (size_t i = 0; i < places.size(); ++i) places[i] = {nails[i].X, nails[i].Y};
  return places;
}

struct Bounds {
  double minX, minY, width, height;
};

Bounds BoundsOf(const std::vector<Point>& points) {
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The points sorted into square cells of at least the search radius, so that every pair
// closer than the radius lies in one cell or in two neighbouring ones. The cells are
// widened until there are at most about two per point.
class CellGrid {
 public:
  CellGrid(const std::vector<Point>& points, double radius) : points_(points) {
    const Bounds b = BoundsOf(points);
    minX_ = b.minX, minY_ = b.minY;
    cell_ = std::max(radius, std::max(b.width, b.height) * 1e-9);
    if (!(cell_ > 0)) cell_ = 1;
    const double limit = 2.0 * static_cast<double>(points.size()) + 16;
    while ((std::floor(b.width / cell_) + 1) * (std::floor(b.height / cell_) + 1) > limit)
      cell_ *= 2;
    columns_ = static_cast<size_t>(b.width / cell_) + 1;
    rows_ = static_cast<size_t>(b.height / cell_) + 1;
    Sort();
  }

  // Calls visit(p, q) for every pair of points in the same or neighbouring cells, once.
  template <class Visit>
  void ForEachNearPair(Visit visit) const {
    static constexpr int kForward[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (size_t row = 0; row < rows_; ++row) {
      for (size_t column = 0; column < columns_; ++column) {
        const size_t cell = row * columns_ + column;
        for (uint32_t i = start_[cell]; i < start_[cell + 1]; ++i) {
          for (uint32_t j = i + 1; j < start_[cell + 1]; ++j) visit(At(i), At(j));
          for (const auto& step : kForward) {
            const int64_t c = static_cast<int64_t>(column) + step[0];
            const size_t r = row + static_cast<size_t>(step[1]);
            if (c < 0 || static_cast<size_t>(c) >= columns_ || r >= rows_) continue;
            const size_t other = r * columns_ + static_cast<size_t>(c);
            for (uint32_t j = start_[other]; j < start_[other + 1]; ++j) visit(At(i), At(j));
          }
        }
      }
    }
  }

 private:
  const Point& At(uint32_t k) const { return points_[order_[k]]; }

  size_t CellOf(const Point& p) const {
    const auto column = std::min(columns_ - 1, static_cast<size_t>((p.x - minX_) / cell_));
    const auto row = std::min(rows_ - 1, static_cast<size_t>((p.y - minY_) / cell_));
    return row * columns_ + column;
  }

  // A counting sort of the points by cell.
  void Sort() {
    start_.assign(columns_ * rows_ + 1, 0);
    for (const Point& p : points_) ++start_[CellOf(p) + 1];
    for (size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
    order_.resize(points_.size());
    std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
    for (uint32_t k = 0; k < points_.size(); ++k) order_[next[CellOf(points_[k])]++] = k;
  }

  const std::vector<Point>& points_;
  double minX_ = 0, minY_ = 0, cell_ = 1;
  size_t columns_ = 1, rows_ = 1;
  std::vector<uint32_t> start_, order_;
};

// Nearest first, then the top side, then by index. Written out rather than as tuples so
// that an unoptimised build does not spend most of a search building them.
bool Nearer(const NailPair& p, const NailPair& q) {
  if (p.distance != q.distance) return p.distance < q.distance;
  if (p.a.top != q.a.top) return p.a.top;
  if (p.a.index != q.a.index) return p.a.index < q.a.index;
  return p.b.index < q.b.index;
}

// Whether p and q lie within a canvas radius, a little widened: the rounded distance in
// file units decides, and is worked out only for the pairs that pass this quick test.
bool Within(const Point& p, const Point& q, double radius) {
  const double dx = p.x - q.x, dy = p.y - q.y, r = radius * (1 + 1e-6);
  return dx * dx + dy * dy <= r * r;
}

NailPair MakePair(const Point& p, const Point& q, bool top, double scale) {
  const double d = FileDistance(std::hypot(p.x - q.x, p.y - q.y), scale);
  if (q.index < p.index) return {ItemRef{top, q.index}, ItemRef{top, p.index}, d};
  return {ItemRef{top, p.index}, ItemRef{top, q.index}, d};
}

// Whether the pair of p and q is surely no nearer than last, the farthest of a full heap,
// told without rounding its distance: farther beyond any rounding, or at the same place
// as last's pair is but later in the order. Ties at one place, the case of nails stacked
// many on one spot, thus cost a comparison each.
bool CannotEnter(const Point& p, const Point& q, bool top, double scale, const NailPair& last) {
  const double dx = p.x - q.x, dy = p.y - q.y, reach = last.distance * scale * (1 + 1e-8);
  const double d2 = dx * dx + dy * dy;
  if (d2 > reach * reach) return true;
  if (d2 != 0 || last.distance != 0) return false;
  const uint32_t a = std::min(p.index, q.index), b = std::max(p.index, q.index);
  return !(std::tuple(!top, a, b) < std::tuple(!last.a.top, last.a.index, last.b.index));
}

// The count nearest pairs of one side closer than below (file units): pairs within a
// radius that doubles until it holds count of them, every pair, or reaches below; kept in
// a bounded heap.
void NearestPairs(const std::vector<Point>& points, bool top, double scale, size_t count,
                  double below, const std::atomic<bool>* stop, std::vector<NailPair>& out) {
  if (points.size() < 2 || count == 0 || !(below > 0)) return;
  const Bounds b = BoundsOf(points);
  const double n = static_cast<double>(points.size());
  const double span = std::hypot(b.width, b.height);
  const double area = std::max(b.width * b.height, span * span / n);
  double radius = std::sqrt(2.0 * static_cast<double>(count) * area / (std::numbers::pi * n * n));
  if (!(radius > 0)) radius = 1;
  const double limit = below * scale;
  while (!(stop && stop->load(std::memory_order_relaxed))) {
    const bool last = radius >= limit || radius > span;
    radius = std::min(radius, limit);
    std::priority_queue<NailPair, std::vector<NailPair>, decltype(&Nearer)> heap(Nearer);
    const CellGrid grid(points, radius * (1 + 1e-6));
    const double radiusInFile = radius / scale;
    grid.ForEachNearPair([&](const Point& p, const Point& q) {
      if (!Within(p, q, radius)) return;
      if (heap.size() == count && CannotEnter(p, q, top, scale, heap.top())) return;
      const NailPair pair = MakePair(p, q, top, scale);
      if (pair.distance > radiusInFile || pair.distance >= below) return;
      heap.push(pair);
      if (heap.size() > count) heap.pop();
    });
    if (heap.size() == count || last) {
      for (; !heap.empty(); heap.pop()) out.push_back(heap.top());
      return;
    }
    radius *= 2;
  }
}

void SharedPlacesOf(const std::vector<NailRecord>& nails, bool top, std::vector<NailPlace>& out) {
  std::vector<uint32_t> order(RealCount(nails));
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) {
    return std::tuple(nails[i].X, nails[i].Y, i) < std::tuple(nails[j].X, nails[j].Y, j);
  });
  const size_t first = out.size();
  for (size_t k = 0; k < order.size();) {
    size_t end = k + 1;
    const NailRecord& n = nails[order[k]];
    while (end < order.size() && nails[order[end]].X == n.X && nails[order[end]].Y == n.Y) ++end;
    if (end - k > 1) out.push_back({top, {order.begin() + k, order.begin() + end}});
    k = end;
  }
  std::sort(out.begin() + first, out.end(),
            [](const NailPlace& p, const NailPlace& q) { return p.nails[0] < q.nails[0]; });
}

}  // namespace

double FileDistance(double canvasDistance, double canvasPerFileUnit) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", canvasDistance / canvasPerFileUnit);
  return std::strtod(text, nullptr);
}

namespace {

// The diagonal of the outline's bounding box, which a turn mirrors but does not change.
double OutlineSpan(const Board& board) {
  if (board.Outline.empty()) return 0;
  double x0 = board.Outline[0].X, x1 = x0, y0 = board.Outline[0].Y, y1 = y0;
  for (const OutlinePoint& p : board.Outline) {
    x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
    y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
  }
  return std::hypot(x1 - x0, y1 - y0);
}

}  // namespace

FileUnits::FileUnits(const Board& board, int32_t boardScale)
    : scaleAtLoad_(boardScale), spanAtLoad_(OutlineSpan(board)) {}

double FileUnits::CanvasPerFileUnit(const Board& now) const {
  const double span = OutlineSpan(now);
  if (!(spanAtLoad_ > 0) || !(span > 0)) return scaleAtLoad_;
  return scaleAtLoad_ * span / spanAtLoad_;
}

NailPlaces NailPlacesOf(const Board& board) {
  return {PlacesOf(board.TopNails), PlacesOf(board.BottomNails)};
}

NailPairs CloseNailPairs(const NailPlaces& places, const SpacingQuery& query) {
  NailPairs result;
  const double scale = query.canvasPerFileUnit > 0 ? query.canvasPerFileUnit : 1;
  const double below = query.threshold ? *query.threshold : INFINITY;
  for (const bool top : {true, false}) {
    const std::vector<PlanePoint>& side = top ? places.top : places.bottom;
    const size_t before = result.pairs.size();
    NearestPairs(WithStacksCut(PointsOf(side), query.perSide + 1), top, scale, query.perSide, below,
                 query.stop, result.pairs);
    uint64_t& count = top ? result.topCount : result.bottomCount;
    count = result.pairs.size() - before;
    if (query.threshold) count = CountPairsCloserThan(side, scale, *query.threshold, query.stop);
  }
  std::sort(result.pairs.begin(), result.pairs.end(), Nearer);
  return result;
}

NailPairs CloseNailPairs(const Board& board, const SpacingQuery& query) {
  return CloseNailPairs(NailPlacesOf(board), query);
}

std::vector<NailPlace> SharedNailPlaces(const Board& board) {
  std::vector<NailPlace> places;
  SharedPlacesOf(board.TopNails, true, places);
  SharedPlacesOf(board.BottomNails, false, places);
  return places;
}

}  // namespace orvane
