#include "probe/ProbeGrid.h"

namespace orvane {

namespace {

// How far a coordinate moved by many pans, zooms and turns may stray from the one map of
// them all, by rounding: far below this in any real use.
double Slack(double a, double b, double c) {
  return 1e-3 + 1e-8 * (std::abs(a) + std::abs(b) + std::abs(c));
}

}  // namespace

ProbeGrid::Axis ProbeGrid::Axis::Over(double canvasSize, double cellCount) {
  Axis a;
  const double extent = std::isfinite(canvasSize) && canvasSize > 0 ? canvasSize : 1;
  a.low = -extent / 2, a.high = extent * 3 / 2;
  a.cells = static_cast<int>(std::clamp(std::nearbyint(cellCount), 1.0, 2048.0));
  a.cellsPerTwip = a.cells / (a.high - a.low);
  return a;
}

std::optional<ProbeGrid::Window> ProbeGrid::WindowOf(const Axis& axis, const AxisMove& move,
                                                     double p, double reach) {
  const double widest = std::max(std::abs(axis.low), std::abs(axis.high));
  const double half = (reach + Slack(p, move.offset, move.scale * widest)) / std::abs(move.scale);
  const double centre = (p - move.offset) / move.scale;
  const Window w{centre - half, centre + half};
  if (!std::isfinite(half) || !std::isfinite(centre) || !axis.Holds(w.from) || !axis.Holds(w.to))
    return std::nullopt;
  return w;
}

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
    if (cellOf[i] < 0) continue;
    entries_[static_cast<size_t>(next[static_cast<size_t>(cellOf[i])]++)] = static_cast<int32_t>(i);
  }
}

}  // namespace orvane
