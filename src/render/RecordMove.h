#pragma once
// How the records of one array moved since a sample of them was taken. Pan, zoom and turn
// rewrite every X coordinate by one map (now = scale x then + offset) and every Y by
// another; the sample, evenly spaced over the array, shows whether that is all that
// happened and gives the two maps. A sample that fits no such map (another array, a new
// board), or whose records all share one coordinate (the map cannot be read off it), says
// the array must be looked at afresh.

#include <cstddef>
#include <optional>
#include <vector>

namespace orvane {

struct AxisMove {
  double scale = 1;
  double offset = 0;
  double Apply(double v) const { return scale * v + offset; }
};

struct RecordMove {
  AxisMove x, y;
};

class RecordSample {
 public:
  static constexpr size_t kEvenlySpaced = 128;

  // Which records to sample among count: evenly spaced ones.
  static std::vector<size_t> Choose(size_t count) {
    std::vector<size_t> chosen;
    for (size_t k = 0; k < kEvenlySpaced && count > 0; ++k)
      chosen.push_back(k * (count - 1) / (kEvenlySpaced - 1));
    return chosen;
  }

  // The positions of the chosen records: pointsOf(i, add) calls add(x, y) for each
  // position of record i.
  template <class PointsOf>
  static RecordSample Of(const std::vector<size_t>& chosen, PointsOf pointsOf) {
    RecordSample s;
    for (const size_t i : chosen)
      pointsOf(i, [&](double x, double y) { s.xs_.push_back(x), s.ys_.push_back(y); });
    return s;
  }

  // The maps from this sample to now, when every position of now lies on them.
  std::optional<RecordMove> MovedTo(const RecordSample& now) const;

  // The same positions, bit for bit: nothing has moved.
  bool SameAs(const RecordSample& now) const;

 private:
  std::vector<double> xs_, ys_;
};

}  // namespace orvane
