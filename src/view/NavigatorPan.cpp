#include "view/NavigatorPan.h"

#include "view/Pan.h"

namespace orvane {

namespace {

// Canvas twips per navigator twip on each axis: one navigator width stands for
// BoardScale * ExtentX / 0.9 canvas twips, as the view box is drawn.
double SpanX(const Viewer& v) {
  return v.BoardScale * v.ExtentX / 0.9 / v.picNavigate.Width();
}
double SpanY(const Viewer& v) {
  return v.BoardScale * v.ExtentY / 0.9 / v.picNavigate.Height();
}

}  // namespace

CanvasPoint CanvasPointOfNavigator(const Viewer& v, double x, double y) {
  const double w = v.picNavigate.Width(), h = v.picNavigate.Height();
  return {v.CentreX - (w / 2 - x) * SpanX(v), v.CentreY - (h / 2 - y) * SpanY(v)};
}

void NavigatorClick(Viewer& v, float x, float y) {
  const CanvasPoint at = CanvasPointOfNavigator(v, x, y);
  PanBy(v, static_cast<float>(v.Picture1.Width() / 2.0 - at.x),
        static_cast<float>(v.Picture1.Height() / 2.0 - at.y));
}

void NavigatorDrag(Viewer& v, float dx, float dy) {
  PanBy(v, static_cast<float>(-dx * SpanX(v)), static_cast<float>(-dy * SpanY(v)));
}

}  // namespace orvane
