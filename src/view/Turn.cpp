#include "view/Turn.h"

#include "model/Transform.h"

namespace orvane {

void TurnBoard(Viewer& v) {
  // Mirror about the canvas's vertical midline as it is now; a resize between two turns
  // therefore brings the board back shifted.
  const double w = v.Picture1.Width();
  RewriteCoordinates(
      v.board, [w](double x) { return w - x; }, [](double y) { return y; });
  v.CentreX = w - v.CentreX;
  v.Frame.Mirror(w);
  v.ShowTop = !v.ShowTop;
  v.shell.SetSideCaption(v.ShowTop ? "TOP" : "Bottom");
}

}  // namespace orvane
