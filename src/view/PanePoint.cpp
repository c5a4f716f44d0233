#include "view/PanePoint.h"

namespace orvane {

bool InRightPane(const Viewer& v, double x) {
  if (v.sides.view != SideView::BothSides) return false;
  const PaneGeometry panes = v.sides.canvas.Panes();
  return x >= (panes.width + panes.rightLeft) / 2;
}

PanePoint::PanePoint(Viewer& v, float& x, PaneOf choice) {
  if (v.sides.view != SideView::BothSides) return;
  const bool right = choice == PaneOf::Press ? v.sides.pressInRight : InRightPane(v, x);
  if (!right) return;
  scope_.emplace(v);
  ShowOtherSide(v, PaneMode::Right, false);
  x = static_cast<float>(v.sides.canvas.FromTarget(x));
}

}  // namespace orvane
