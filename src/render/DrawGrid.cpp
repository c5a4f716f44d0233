#include "render/DrawGrid.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// A record over more cells than this is visited at every redraw rather than held in each.
constexpr int64_t kWidestCells = 64;

// How far beyond the map through the samples a record may lie after many moves, by
// rounding: generous.
double Slack(double a, double b) {
  return 1e-3 + 1e-8 * (std::abs(a) + std::abs(b));
}

bool Finite(const Area& a) {
  return std::isfinite(a.left + a.right + a.top + a.bottom);
}

// The interval of the grid's coordinates that the interval [from, to] of now comes from.
void Back(const AxisMove& move, double from, double to, double& low, double& high) {
  const double slack = Slack(from, to) + Slack(move.offset, 0);
  const double a = (from - slack - move.offset) / move.scale;
  const double b = (to + slack - move.offset) / move.scale;
  low = std::min(a, b), high = std::max(a, b);
  const double more = Slack(low, high);
  low -= more, high += more;
}

void Mark(std::vector<uint64_t>& seen, int32_t i) {
  seen[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63);
}

}  // namespace

DrawGrid::Axis DrawGrid::Over(double low, double high, double cells) {
  Axis a;
  a.low = low;
  a.cells = static_cast<int>(std::clamp(std::nearbyint(cells), 1.0, 2048.0));
  a.cellsPerUnit = high > low ? a.cells / (high - low) : 0;
  return a;
}

int DrawGrid::Axis::Cell(double v) const {
  const double c = (v - low) * cellsPerUnit;
  if (!(c > 0)) return 0;  // also NaN
  return c >= cells ? cells - 1 : static_cast<int>(c);
}

void DrawGrid::Place(size_t count, const std::vector<Area>& areas) {
  const size_t cells = static_cast<size_t>(x_.cells) * static_cast<size_t>(y_.cells);
  cellStart_.assign(cells + 1, 0);
  const auto eachCell = [&](const Area& a, auto visit) {
    for (int cy = y_.Cell(a.top); cy <= y_.Cell(a.bottom); ++cy)
      for (int cx = x_.Cell(a.left); cx <= x_.Cell(a.right); ++cx)
        visit(static_cast<size_t>(cy) * static_cast<size_t>(x_.cells) + static_cast<size_t>(cx));
  };
  const auto placed = [&](const Area& a) {
    if (!Finite(a)) return false;
    const int64_t across = x_.Cell(a.right) - x_.Cell(a.left) + 1;
    const int64_t down = y_.Cell(a.bottom) - y_.Cell(a.top) + 1;
    return across * down <= kWidestCells;
  };
  for (size_t i = 0; i < count; ++i) {
    if (placed(areas[i]))
      eachCell(areas[i], [&](size_t c) { ++cellStart_[c + 1]; });
    else
      loose_.push_back(static_cast<int32_t>(i));
  }
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  entries_.resize(static_cast<size_t>(cellStart_[cells]));
  std::vector<int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t i = 0; i < count; ++i) {
    if (!placed(areas[i])) continue;
    eachCell(areas[i],
             [&](size_t c) { entries_[static_cast<size_t>(next[c]++)] = static_cast<int32_t>(i); });
  }
}

void DrawGrid::MarkMeeting(const RecordMove& move, Area window, std::vector<uint64_t>& seen) const {
  for (const int32_t i : loose_) Mark(seen, i);
  Area back;
  Back(move.x, window.left, window.right, back.left, back.right);
  Back(move.y, window.top, window.bottom, back.top, back.bottom);
  if (!Finite(back)) {  // a window beyond reason: every record
    for (const int32_t i : entries_) Mark(seen, i);
    return;
  }
  const double xHigh = x_.low + x_.cells / std::max(x_.cellsPerUnit, 1e-300);
  const double yHigh = y_.low + y_.cells / std::max(y_.cellsPerUnit, 1e-300);
  // Cells hold what lies on them; the outer ones also what lies beyond, clamped.
  if (x_.cellsPerUnit > 0 && (back.right < x_.low || back.left > xHigh)) return;
  if (y_.cellsPerUnit > 0 && (back.bottom < y_.low || back.top > yHigh)) return;
  for (int cy = y_.Cell(back.top); cy <= y_.Cell(back.bottom); ++cy) {
    const size_t row = static_cast<size_t>(cy) * static_cast<size_t>(x_.cells);
    for (int cx = x_.Cell(back.left); cx <= x_.Cell(back.right); ++cx) {
      const size_t cell = row + static_cast<size_t>(cx);
      for (int32_t e = cellStart_[cell]; e < cellStart_[cell + 1]; ++e)
        Mark(seen, entries_[static_cast<size_t>(e)]);
    }
  }
}

}  // namespace orvane
