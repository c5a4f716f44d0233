#pragma once
// A grid of where the pins or nails of one array lie, over the canvas and half a canvas
// around it, so that a probe looks at the few marks near the point instead of every mark
// of a large board. It gives exactly the answer of the plain scan: the lowest index whose
// hit square holds the point, every candidate being tested on its coordinates as they are.
//
// The grid keeps serving while the view moves: a pan, zoom or turn rewrites every
// coordinate by the same map per axis (now = scale x then + offset), which the grid reads
// off a sample of its records (RecordSample) and applies to the point. A sample that fits
// no such map (another array, a new board) asks for a grid built afresh.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/RecordMove.h"

namespace orvane {

class ProbeGrid {
 public:
  // Arrays smaller than this are scanned: the grid would not pay for itself.
  static constexpr size_t kSmallestArray = 4096;

  // How the records moved since the grid was built.
  using Move = RecordMove;

  // The grid of records, over the canvas of the given size in twips.
  template <class Record>
  static ProbeGrid Build(const std::vector<Record>& records, double canvasWidth,
                         double canvasHeight);

  // How the records moved since the build, when they are the grid's and moved as a whole.
  template <class Record>
  std::optional<Move> MovedSince(const std::vector<Record>& records) const;

  // The lowest index whose record satisfies hit (its mark of half-side r holds the point
  // (px, py)), or -1; nothing when the point lies too near the grid's edge or beyond it.
  template <class Record, class Hit>
  std::optional<int64_t> FirstHit(const std::vector<Record>& records, const Move& move, double r,
                                  float px, float py, Hit hit) const;

 private:
  struct Axis {
    double low = 0, high = 0, cellsPerTwip = 0;
    int cells = 1;
    // The cell of a coordinate inside [low, high]; monotone in the coordinate.
    int Cell(double v) const {
      const int c = static_cast<int>((v - low) * cellsPerTwip);
      return c < 0 ? 0 : c >= cells ? cells - 1 : c;
    }
    bool Holds(double v) const { return v >= low && v <= high; }
    static Axis Over(double canvasSize, double cellCount);
  };
  // The interval of grid coordinates whose records may lie within reach of p now.
  struct Window {
    double from, to;
  };
  static std::optional<Window> WindowOf(const Axis& axis, const AxisMove& move, double p,
                                        double reach);

  void Place(const std::vector<int32_t>& cellOf);
  template <class Record>
  static RecordSample SampleOf(const std::vector<Record>& records,
                               const std::vector<size_t>& chosen);

  const void* data_ = nullptr;
  size_t size_ = 0;
  std::vector<size_t> chosen_;  // the records sampled
  RecordSample sample_;         // their places at the build
  Axis x_, y_;
  std::vector<int32_t> cellStart_;  // per cell, its first entry; one more at the end
  std::vector<int32_t> entries_;    // record indices, ascending within each cell
};

template <class Record>
RecordSample ProbeGrid::SampleOf(const std::vector<Record>& records,
                                 const std::vector<size_t>& chosen) {
  return RecordSample::Of(chosen, [&](size_t i, auto add) { add(records[i].X, records[i].Y); });
}

template <class Record>
ProbeGrid ProbeGrid::Build(const std::vector<Record>& records, double canvasWidth,
                           double canvasHeight) {
  ProbeGrid g;
  g.data_ = records.data();
  g.size_ = records.size();
  g.chosen_ = RecordSample::Choose(records.size());
  g.sample_ = SampleOf(records, g.chosen_);
  // About four marks a cell when the board fills the canvas.
  const double cells = std::max(1.0, static_cast<double>(records.size()) / 4);
  const double aspect = canvasWidth > 0 && canvasHeight > 0 ? canvasWidth / canvasHeight : 1;
  g.x_ = Axis::Over(canvasWidth, std::sqrt(cells * aspect));
  g.y_ = Axis::Over(canvasHeight, std::sqrt(cells / aspect));
  std::vector<int32_t> cellOf(records.size(), -1);
  for (size_t i = 0; i < records.size(); ++i) {
    const double x = records[i].X, y = records[i].Y;
    if (g.x_.Holds(x) && g.y_.Holds(y)) cellOf[i] = g.y_.Cell(y) * g.x_.cells + g.x_.Cell(x);
  }
  g.Place(cellOf);
  return g;
}

template <class Record>
std::optional<ProbeGrid::Move> ProbeGrid::MovedSince(const std::vector<Record>& records) const {
  if (records.data() != data_ || records.size() != size_) return std::nullopt;
  return sample_.MovedTo(SampleOf(records, chosen_));
}

template <class Record, class Hit>
std::optional<int64_t> ProbeGrid::FirstHit(const std::vector<Record>& records, const Move& move,
                                           double r, float px, float py, Hit hit) const {
  // Each bound of a hit square is narrowed to float before it is compared: a mark can
  // hold the point from a little further than r. The reach takes that in, generously.
  const double reach =
      std::abs(r) + (std::abs(px) + std::abs(py) + 2 * std::abs(r)) * 0x1p-20 + 1e-6;
  const auto across = WindowOf(x_, move.x, px, reach);
  const auto down = WindowOf(y_, move.y, py, reach);
  if (!across || !down) return std::nullopt;
  int64_t first = -1;
  for (int cy = y_.Cell(down->from); cy <= y_.Cell(down->to); ++cy) {
    for (int cx = x_.Cell(across->from); cx <= x_.Cell(across->to); ++cx) {
      const size_t cell =
          static_cast<size_t>(cy) * static_cast<size_t>(x_.cells) + static_cast<size_t>(cx);
      for (int32_t e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e) {
        const int32_t i = entries_[static_cast<size_t>(e)];
        if (first >= 0 && i >= first) break;  // ascending: no lower index in this cell
        if (hit(records[static_cast<size_t>(i)])) {
          first = i;
          break;
        }
      }
    }
  }
  return first;
}

}  // namespace orvane
