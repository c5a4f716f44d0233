#pragma once
// The pixels that a pin's circle or a nail's diamond under a pixel across, or a part box,
// covers on a surface with pixels (DrawingSurface::Pixels), as the surface rasterises
// them: a line is drawn from the pixel of one end to the pixel of the other, both
// included, so a line whose ends lie in the same or neighbouring pixels is just those two,
// and a line along a row or a column every pixel between.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "model/DrawingSurface.h"

namespace orvane {

// At most four pixels; some may repeat.
struct MarkPixels {
  int count = 0;
  std::array<int32_t, 4> pixel{};
};

namespace mark_pixels_detail {

inline bool OnGrid(double v, int size) {
  return v >= 0 && v < size;  // false for NaN
}

}  // namespace mark_pixels_detail

// A circle of radius under half a pixel whose centre lies on the grid is its centre's
// pixel. False for any other circle.
inline bool CircleAsPixels(const PixelGrid& grid, float x, float y, float radius, MarkPixels& out) {
  using mark_pixels_detail::OnGrid;
  const double s = grid.pixelsPerTwip;
  const double px = x * s, py = y * s, r = std::abs(radius) * s;
  if (!(r < 0.5) || !OnGrid(px, grid.columns) || !OnGrid(py, grid.rows)) return false;
  out.count = 1;
  out.pixel[0] =
      grid.Index(static_cast<int32_t>(std::floor(px)), static_cast<int32_t>(std::floor(py)));
  return true;
}

// A diamond (x, top), (left, y), (x, bottom), (right, y) with every corner on the grid and
// each of its four lines running between neighbouring pixels is the pixels of its corners.
// False for any other diamond.
inline bool DiamondAsPixels(const PixelGrid& grid, float x, float y, float left, float top,
                            float right, float bottom, MarkPixels& out) {
  using mark_pixels_detail::OnGrid;
  const double s = grid.pixelsPerTwip;
  const double cx = x * s, lx = left * s, rx = right * s;
  const double cy = y * s, ty = top * s, by = bottom * s;
  if (!OnGrid(cx, grid.columns) || !OnGrid(lx, grid.columns) || !OnGrid(rx, grid.columns) ||
      !OnGrid(cy, grid.rows) || !OnGrid(ty, grid.rows) || !OnGrid(by, grid.rows))
    return false;
  const int c = static_cast<int>(cx), cl = static_cast<int>(lx), cr = static_cast<int>(rx);
  const int r = static_cast<int>(cy), rt = static_cast<int>(ty), rb = static_cast<int>(by);
  const auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
  if (!near(c, cl) || !near(c, cr) || !near(r, rt) || !near(r, rb)) return false;
  out.count = 4;
  out.pixel = {grid.Index(c, rt), grid.Index(cl, r), grid.Index(c, rb), grid.Index(cr, r)};
  return true;
}

// The whole pixels a box's outline runs through: columns left to right on rows top and
// bottom, rows top to bottom on columns left and right, all included.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A box from (x1, y1) to (x2, y2) with every corner on the grid is the outline of the
// pixels of its corners. False for any other box.
inline bool BoxAsPixels(const PixelGrid& grid, float x1, float y1, float x2, float y2,
                        PixelBox& out) {
  using mark_pixels_detail::OnGrid;
  const double s = grid.pixelsPerTwip;
  const double l = x1 * s, t = y1 * s, r = x2 * s, b = y2 * s;
  if (!OnGrid(l, grid.columns) || !OnGrid(r, grid.columns) || !OnGrid(t, grid.rows) ||
      !OnGrid(b, grid.rows))
    return false;
  const int cl = static_cast<int>(l), cr = static_cast<int>(r);
  const int rt = static_cast<int>(t), rb = static_cast<int>(b);
  out = {std::min(cl, cr), std::min(rt, rb), std::max(cl, cr), std::max(rt, rb)};
  return true;
}

}  // namespace orvane
