#include "render/Ruler.h"

namespace orvane {

namespace {

void Cross(DrawingSurface& s, double x, double y, double arm) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), a = static_cast<float>(arm);
  s.Line(fx - a, fy, fx + a, fy, kRulerColour);
  s.Line(fx, fy - a, fx, fy + a, kRulerColour);
}

}  // namespace

void DrawRuler(const Viewer& v, DrawingSurface& canvas) {
  const MeasureState& m = v.marks.Measuring;
  if (!m.from) return;
  const FileFrame& f = v.view.Frame;
  // The cross keeps its size on the screen: an eightieth of the canvas width.
  const double arm = canvas.Width() / 80.0;
  const double x1 = f.CanvasX(m.from->at.x), y1 = f.CanvasY(m.from->at.y);
  Cross(canvas, x1, y1, arm);
  if (!m.to) return;
  const double x2 = f.CanvasX(m.to->at.x), y2 = f.CanvasY(m.to->at.y);
  canvas.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
              static_cast<float>(y2), kRulerColour);
  Cross(canvas, x2, y2, arm);
}

}  // namespace orvane
