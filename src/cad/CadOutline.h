#pragma once
// The board outline as one polyline, built from the lines, arcs, circles and rectangles of
// a CAD file: a piece that starts where the last one ended continues it.

#include <vector>

#include "cad/CadBoard.h"

namespace orvane::cad {

class OutlineBuilder {
 public:
  explicit OutlineBuilder(std::vector<CadPoint>& points) : points_(points) {}

  // Each adds its piece, or faults at line when the outline would grow past its limit.
  void Line(CadPoint from, CadPoint to, size_t line);
  // Counter-clockwise from `from` to `to` around centre; a whole circle when they meet.
  void Arc(CadPoint from, CadPoint to, CadPoint centre, size_t line);
  void Circle(CadPoint centre, double radius, size_t line);
  void Rectangle(CadPoint corner, double width, double height, size_t line);

 private:
  void Start(CadPoint p, size_t line);
  void Add(CadPoint p, size_t line);
  std::vector<CadPoint>& points_;
};

}  // namespace orvane::cad
