#include "render/RecordMove.h"

#include <cmath>
#include <cstring>

namespace orvane {
namespace {

// How far a coordinate moved by many pans, zooms and turns may stray from the one map of
// them all, by rounding: far below this in any real use.
double Slack(double a, double b, double c) {
  return 1e-4 + 1e-9 * (std::abs(a) + std::abs(b) + std::abs(c));
}

// The map now = scale x then + offset through the samples' extremes, when every sample
// lies on it; coordinates that are not numbers or infinite must have stayed so. Samples of
// one value give no map: the records between them may lie elsewhere.
std::optional<AxisMove> FitAxis(const std::vector<double>& then, const std::vector<double>& now) {
  if (then.size() != now.size()) return std::nullopt;
  size_t lo = then.size(), hi = then.size();
  for (size_t i = 0; i < then.size(); ++i) {
    if (std::isnan(then[i]) != std::isnan(now[i]) || std::isinf(then[i]) != std::isinf(now[i]))
      return std::nullopt;
    if (!std::isfinite(then[i])) continue;
    if (lo == then.size() || then[i] < then[lo]) lo = i;
    if (hi == then.size() || then[i] > then[hi]) hi = i;
  }
  if (lo == then.size() || then[hi] == then[lo]) return std::nullopt;
  AxisMove m;
  m.scale = (now[hi] - now[lo]) / (then[hi] - then[lo]);
  m.offset = now[lo] - m.scale * then[lo];
  if (!std::isfinite(m.scale) || !std::isfinite(m.offset) || m.scale == 0) return std::nullopt;
  for (size_t i = 0; i < then.size(); ++i) {
    if (!std::isfinite(then[i])) continue;
    const double mapped = m.Apply(then[i]);
    if (!(std::abs(mapped - now[i]) <= Slack(now[i], m.offset, mapped))) return std::nullopt;
  }
  return m;
}

}  // namespace

std::optional<RecordMove> RecordSample::MovedTo(const RecordSample& now) const {
  const auto x = FitAxis(xs_, now.xs_), y = FitAxis(ys_, now.ys_);
  if (!x || !y) return std::nullopt;
  return RecordMove{*x, *y};
}

bool RecordSample::SameAs(const RecordSample& now) const {
  const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
  };
  return same(xs_, now.xs_) && same(ys_, now.ys_);
}

}  // namespace orvane
