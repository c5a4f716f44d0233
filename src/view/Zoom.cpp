#include "view/Zoom.h"

#include <cmath>

#include "model/Transform.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/PanePoint.h"

namespace orvane {

namespace {

// BoardScale must stay strictly between these after a zoom.
constexpr double kScaleCeiling = 256000;
constexpr double kScaleFloor = 30;

void ZoomAboutCanvasCentre(Viewer& v, float factor) {
  ZoomAt(v, factor, v.Picture1.Width() / 2, v.Picture1.Height() / 2);
  RedrawBoard(v);  // also when the zoom was refused
}

}  // namespace

void ZoomAt(Viewer& v, float factor, float cx, float cy) {
  const double t = static_cast<double>(factor) * v.view.BoardScale;
  if (t >= kScaleCeiling || t <= kScaleFloor) return;
  v.view.BoardScale = static_cast<int32_t>(std::nearbyint(t));
  // Positions scale by the exact factor; BoardScale took the rounded product.
  const double f = factor, x0 = cx, y0 = cy;
  const auto scaleX = [=](double x) { return x0 + (x - x0) * f; };
  const auto scaleY = [=](double y) { return y0 + (y - y0) * f; };
  RewriteCoordinates(v.board, scaleX, scaleY);
  v.view.CentreX = scaleX(v.view.CentreX);
  v.view.CentreY = scaleY(v.view.CentreY);
  v.view.Frame.Zoom(f, x0, y0);
}

void ZoomIn(Viewer& v) {
  ZoomAboutCanvasCentre(v, 2);
}

void ZoomOut(Viewer& v) {
  ZoomAboutCanvasCentre(v, 0.5);
}

void WheelZoom(Viewer& v, int steps, float x, float y) {
  const PanePoint pane(v, x, PaneOf::Point);
  const float factor = steps > 0 ? 2.0f : 0.5f;
  for (int i = 0; i < std::abs(steps); ++i) {
    ZoomAt(v, factor, x, y);
    RedrawBoard(v);
  }
}

void ZoomToFit(Viewer& v) {
  const double w = v.Picture1.Width(), h = v.Picture1.Height();
  const double rx = w / v.view.ExtentX, ry = h / v.view.ExtentY;
  // The tighter direction decides; a tie takes the height.
  const double factor = ry > rx ? 0.9 * w / (v.view.BoardScale * v.view.ExtentX)
                                : 0.9 * h / (v.view.BoardScale * v.view.ExtentY);
  ZoomAt(v, static_cast<float>(factor), 0, 0);
  PanBy(v, static_cast<float>(w / 2 - v.view.CentreX), static_cast<float>(h / 2 - v.view.CentreY));
}

}  // namespace orvane
