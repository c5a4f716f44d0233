#include "view/Turn.h"

#include "model/Transform.h"

namespace orvane {

void TurnBoard(Viewer& v) {
  // Mirror about the canvas's vertical midline as it is now; a resize between two turns
  // therefore brings the board back shifted.
  const double w = v.Picture1.Width();
  RewriteCoordinates(
      v.board, [w](double x) { return w - x; }, [](double y) { return y; });
  v.view.CentreX = w - v.view.CentreX;
  v.view.Frame.Mirror(w);
  v.view.ShowTop = !v.view.ShowTop;
  v.shell.SetSideCaption(v.view.ShowTop ? "TOP" : "Bottom");
}

}  // namespace orvane
