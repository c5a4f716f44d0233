#include "compare/BoardShift.h"

#include <algorithm>
#include <cmath>

#include "model/ValueText.h"
#include "report/NailSpacing.h"

namespace orvane {

PlaceCompare::PlaceCompare(double tolerance, double magnitude, FilePoint shift)
    : tolerance_(std::max(tolerance, kNoiseShare * magnitude)), shift_(shift) {}

bool PlaceCompare::IsMove(FilePoint move) const {
  return std::hypot(move.x, move.y) > tolerance_;
}

namespace {

double Median(std::vector<double>& values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace

// When more than half of the moves lie within the tolerance of one move, the medians of
// their x and of their y lie among them: those are the candidate, which is then counted.
std::optional<FilePoint> CommonShift(std::vector<FilePoint> moves, const PlaceCompare& places) {
  if (moves.empty()) return std::nullopt;
  std::vector<double> xs(moves.size()), ys(moves.size());
  for (size_t i = 0; i < moves.size(); ++i) xs[i] = moves[i].x, ys[i] = moves[i].y;
  const FilePoint candidate{Median(xs), Median(ys)};
  if (!places.IsMove(candidate)) return std::nullopt;
  const PlaceCompare around(places.Tolerance(), 0, candidate);
  const auto explained = std::count_if(moves.begin(), moves.end(), [&](const FilePoint& m) {
    return around.Same({0, 0}, m);
  });
  if (size_t(explained) * 2 <= moves.size()) return std::nullopt;
  return candidate;
}

double Rounded(double value) {
  return FileDistance(value, 1.0);
}

double RoundedLength(FilePoint move) {
  return Rounded(std::hypot(move.x, move.y));
}

}  // namespace orvane

namespace orvane {

FilePoint AsFileHolds(FilePoint p) {
  return {ParseNumber(NumberText(p.x)).value_or(p.x), ParseNumber(NumberText(p.y)).value_or(p.y)};
}

}  // namespace orvane
