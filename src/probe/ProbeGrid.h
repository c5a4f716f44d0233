#pragma once
// A grid over the canvas of where the pins or nails of one array lie, so that a probe
// looks at the few marks near the point instead of every mark of a large board. It gives
// exactly the answer of the plain scan: the lowest index whose hit square holds the point.
//
// The grid is built from the coordinates as they are at the probe and is checked against
// them at each later probe: it remembers the array's buffer and size and a sample of its
// coordinates, and is built afresh when any of them differs (every pan, zoom and turn
// moves all of them).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orvane {

class ProbeGrid {
 public:
  // Arrays smaller than this are scanned: the grid would not pay for itself.
  static constexpr size_t kSmallestArray = 4096;

  // The grid of records, covering the canvas of the given size in twips and a quarter of
  // it around.
  template <class Record>
  static ProbeGrid Build(const std::vector<Record>& records, double canvasWidth,
                         double canvasHeight);

  // True when the grid was built from these very records with the coordinates they
  // have now (as far as its sample shows).
  template <class Record>
  bool Fits(const std::vector<Record>& records) const;

  // The lowest index whose mark of half-side r holds (px, py) by hit(record); -1 when
  // none. Asks nothing of the grid, and scans, where the grid cannot answer exactly.
  template <class Record, class Hit>
  int64_t FirstHit(const std::vector<Record>& records, double r, float px, float py,
                   Hit hit) const;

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
  };

  static constexpr size_t kSamples = 64;

  void Place(const std::vector<int32_t>& cellOf);
  template <class Record>
  void TakeSample(const std::vector<Record>& records, std::vector<double>& sample) const;

  const void* data_ = nullptr;
  size_t size_ = 0;
  std::vector<double> sample_;  // X and Y of evenly spaced records, bit for bit
  Axis x_, y_;
  std::vector<int32_t> cellStart_;  // per cell, its first entry; one more at the end
  std::vector<int32_t> entries_;    // record indices, ascending within each cell
};

template <class Record>
void ProbeGrid::TakeSample(const std::vector<Record>& records, std::vector<double>& sample) const {
  sample.clear();
  const size_t n = records.size();
  for (size_t k = 0; k < kSamples && n > 0; ++k) {
    const Record& r = records[k * (n - 1) / (kSamples - 1)];
    sample.push_back(r.X);
    sample.push_back(r.Y);
  }
}

template <class Record>
ProbeGrid ProbeGrid::Build(const std::vector<Record>& records, double canvasWidth,
                           double canvasHeight) {
  ProbeGrid g;
  g.data_ = records.data();
  g.size_ = records.size();
  g.TakeSample(records, g.sample_);
  // About four marks a cell when the board fills the canvas.
  const double cells = std::max(1.0, static_cast<double>(records.size()) / 4);
  const double aspect = canvasWidth > 0 && canvasHeight > 0 ? canvasWidth / canvasHeight : 1;
  const auto axis = [](double size, double count) {
    Axis a;
    const double extent = std::isfinite(size) && size > 0 ? size : 1;
    a.low = -extent / 4, a.high = extent * 5 / 4;
    a.cells = static_cast<int>(std::clamp(std::nearbyint(count), 1.0, 2048.0));
    a.cellsPerTwip = a.cells / (a.high - a.low);
    return a;
  };
  g.x_ = axis(canvasWidth, std::sqrt(cells * aspect));
  g.y_ = axis(canvasHeight, std::sqrt(cells / aspect));
  std::vector<int32_t> cellOf(records.size(), -1);
  for (size_t i = 0; i < records.size(); ++i) {
    const double x = records[i].X, y = records[i].Y;
    if (g.x_.Holds(x) && g.y_.Holds(y)) cellOf[i] = g.y_.Cell(y) * g.x_.cells + g.x_.Cell(x);
  }
  g.Place(cellOf);
  return g;
}

template <class Record>
bool ProbeGrid::Fits(const std::vector<Record>& records) const {
  if (records.data() != data_ || records.size() != size_) return false;
  std::vector<double> now;
  TakeSample(records, now);
  return now.size() == sample_.size() &&
         std::memcmp(now.data(), sample_.data(), now.size() * sizeof(double)) == 0;
}

template <class Record, class Hit>
int64_t ProbeGrid::FirstHit(const std::vector<Record>& records, double r, float px, float py,
                            Hit hit) const {
  // Each bound of a hit square is narrowed to float before it is compared: a mark can
  // hold the point from a little further than r. The window takes that in, generously.
  const double reach = std::abs(r) + (std::abs(px) + std::abs(py) + 2 * std::abs(r)) * 0x1p-20 + 1e-6;
  const double left = px - reach, right = px + reach, top = py - reach, bottom = py + reach;
  const bool gridAnswers = std::isfinite(reach) && x_.Holds(left) && x_.Holds(right) &&
                           y_.Holds(top) && y_.Holds(bottom);
  if (!gridAnswers) {
    for (size_t i = 0; i < records.size(); ++i)
      if (hit(records[i])) return static_cast<int64_t>(i);
    return -1;
  }
  int64_t first = -1;
  for (int cy = y_.Cell(top); cy <= y_.Cell(bottom); ++cy) {
    for (int cx = x_.Cell(left); cx <= x_.Cell(right); ++cx) {
      const size_t cell = static_cast<size_t>(cy) * static_cast<size_t>(x_.cells) + static_cast<size_t>(cx);
      for (int32_t e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e) {
        const int32_t i = entries_[static_cast<size_t>(e)];
        if (first >= 0 && i >= first) break;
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
