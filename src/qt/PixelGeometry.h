#pragma once
// Geometry shared by the drawing surfaces: cutting a segment at a rectangle's edges and
// the whole pixels a rectangle of twips covers.

#include <QRect>
#include <algorithm>
#include <cmath>

namespace orvane {

// Shortens the segment (ax, ay)-(bx, by) to its part inside [left, right] x [top, bottom];
// false when no part lies inside (or a coordinate is NaN).
inline bool ClipSegment(double& ax, double& ay, double& bx, double& by, double left, double top,
                        double right, double bottom) {
  const double dx = bx - ax, dy = by - ay;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (!(q[i] >= 0)) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (!(t0 <= t1)) return false;
  }
  const double x0 = ax + t0 * dx, y0 = ay + t0 * dy;
  bx = ax + t1 * dx, by = ay + t1 * dy;
  ax = x0, ay = y0;
  return true;
}

// The rectangle of whole pixels (s pixels a twip, corners floored) that the twips
// rectangle at (left, top) of this width and height covers; a negative width or height
// extends to the left or upwards. Empty when a corner is not finite or lies too far out.
inline QRect PixelRect(double left, double top, double width, double height, double s) {
  const double l = std::floor(std::min(left, left + width) * s);
  const double t = std::floor(std::min(top, top + height) * s);
  const double r = std::floor(std::max(left, left + width) * s);
  const double b = std::floor(std::max(top, top + height) * s);
  if (!std::isfinite(l + t + r + b) ||
      std::max({std::abs(l), std::abs(t), std::abs(r), std::abs(b)}) > 1e9)
    return QRect();
  return QRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l),
               static_cast<int>(b - t));
}

}  // namespace orvane
