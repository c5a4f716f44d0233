#include "cad/CadOutline.h"

#include <cmath>
#include <numbers>

#include "cad/CadText.h"

namespace orvane::cad {

namespace {

// Arcs are drawn as chords of at most this angle.
constexpr double kChordRadians = std::numbers::pi / 18;

}  // namespace

void OutlineBuilder::Add(CadPoint p, size_t line) {
  if (points_.size() >= kMaxOutlinePoints)
    Fail(line, 1,
         "the board outline has more than " + std::to_string(kMaxOutlinePoints) + " points");
  points_.push_back(p);
}

void OutlineBuilder::Start(CadPoint p, size_t line) {
  if (points_.empty() || points_.back().x != p.x || points_.back().y != p.y) Add(p, line);
}

void OutlineBuilder::Line(CadPoint from, CadPoint to, size_t line) {
  Start(from, line);
  Add(to, line);
}

void OutlineBuilder::Arc(CadPoint from, CadPoint to, CadPoint centre, size_t line) {
  const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
  const double a0 = std::atan2(from.y - centre.y, from.x - centre.x);
  double sweep = std::atan2(to.y - centre.y, to.x - centre.x) - a0;
  while (sweep <= 0) sweep += 2 * std::numbers::pi;
  const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kChordRadians)));
  Start(from, line);
  for (int i = 1; i < steps; ++i) {
    const double a = a0 + sweep * i / steps;
    Add({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, line);
  }
  Add(to, line);
}

void OutlineBuilder::Circle(CadPoint centre, double radius, size_t line) {
  const CadPoint east{centre.x + radius, centre.y};
  Arc(east, east, centre, line);
}

void OutlineBuilder::Rectangle(CadPoint corner, double width, double height, size_t line) {
  const double x2 = corner.x + width, y2 = corner.y + height;
  Start(corner, line);
  for (CadPoint p : {CadPoint{x2, corner.y}, CadPoint{x2, y2}, CadPoint{corner.x, y2}, corner})
    Add(p, line);
}

}  // namespace orvane::cad
