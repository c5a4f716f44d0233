// Nails near the board's edge or beyond it: the outline's edges on a grid for the distance,
// and in horizontal bands for telling inside from outside by the edges a ray crosses.

#include <algorithm>
#include <cmath>

#include "report/BoxGrid.h"
#include "report/NailSpacing.h"
#include "report/ProbeChecks.h"

namespace orvane {

namespace {

struct Edge {
  double x0, y0, x1, y1;
};

// The outline's edges, closed back to its first point.
std::vector<Edge> EdgesOf(const std::vector<OutlinePoint>& outline) {
  std::vector<Edge> edges;
  for (size_t k = 0; k < outline.size(); ++k) {
    const OutlinePoint& a = outline[k];
    const OutlinePoint& b = outline[(k + 1) % outline.size()];
    if (a.X != b.X || a.Y != b.Y) edges.push_back({a.X, a.Y, b.X, b.Y});
  }
  return edges;
}

// The edges sorted into horizontal bands, each edge into every band its height meets, so
// that the edges a horizontal line crosses are among those of its band, each once.
class EdgeBands {
 public:
  explicit EdgeBands(const std::vector<Edge>& edges) : edges_(edges) {
    minY_ = INFINITY;
    double maxY = -INFINITY;
    for (const Edge& e : edges) {
      minY_ = std::min({minY_, e.y0, e.y1});
      maxY = std::max({maxY, e.y0, e.y1});
    }
    bands_.resize(std::max<size_t>(1, edges.size()));
    height_ = (maxY - minY_) / static_cast<double>(bands_.size());
    if (!(height_ > 0)) height_ = 1;
    for (uint32_t k = 0; k < edges.size(); ++k) {
      const Edge& e = edges[k];
      for (size_t b = Band(std::min(e.y0, e.y1)); b <= Band(std::max(e.y0, e.y1)); ++b)
        bands_[b].push_back(k);
    }
  }

  // Whether (x, y) lies inside: an odd count of edges crossed on the way to the right.
  bool Inside(double x, double y) const {
    if (!(y >= minY_) || Band(y) >= bands_.size()) return false;
    bool inside = false;
    for (const uint32_t k : bands_[Band(y)]) {
      const Edge& e = edges_[k];
      if ((e.y0 > y) == (e.y1 > y)) continue;
      const double crossX = e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
      if (crossX > x) inside = !inside;
    }
    return inside;
  }

 private:
  size_t Band(double y) const {
    const double b = std::floor((y - minY_) / height_);
    return std::min(bands_.size() - 1, static_cast<size_t>(std::max(0.0, b)));
  }

  const std::vector<Edge>& edges_;
  std::vector<std::vector<uint32_t>> bands_;
  double minY_ = 0, height_ = 1;
};

}  // namespace

void CheckOutline(const Board& board, double scale, const KeepOut& keepOut, ProbeReport& r) {
  const std::vector<Edge> edges = EdgesOf(board.Outline);
  r.outlineMissing = edges.size() < 3;
  if (r.outlineMissing) return;
  std::vector<PlaneBox> boxes;
  boxes.reserve(edges.size());
  for (const Edge& e : edges)
    boxes.push_back(
        {std::min(e.x0, e.x1), std::min(e.y0, e.y1), std::max(e.x0, e.x1), std::max(e.y0, e.y1)});
  const BoxGrid grid(boxes);
  const EdgeBands bands(edges);
  const double reach = keepOut.distance ? *keepOut.distance * scale * (1 + 1e-6) : 0;
  for (const bool top : {true, false}) {
    const auto& nails = top ? board.TopNails : board.BottomNails;
    for (uint32_t i = 0; i < RealCount(nails); ++i) {
      const double x = nails[i].X, y = nails[i].Y;
      const bool outside = !bands.Inside(x, y);
      if (!outside && !keepOut.distance) continue;
      const auto [edge, canvas] = grid.Nearest(x, y, outside ? INFINITY : reach, [&](uint32_t k) {
        const Edge& e = edges[k];
        return DistanceToSegment(x, y, e.x0, e.y0, e.x1, e.y1);
      });
      if (edge == UINT32_MAX) continue;
      const double distance = FileDistance(canvas, scale);
      if (outside || distance < *keepOut.distance)
        r.nearOutline.push_back({{top, i}, {top, UINT32_MAX}, distance, outside});
    }
  }
}

}  // namespace orvane
