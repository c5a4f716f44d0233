#include "view/Pan.h"

#include "model/Transform.h"
#include "render/Renderer.h"

namespace orvane {

void ShiftBy(Viewer& v, float dx, float dy) {
  // Read once; the sums are taken in double precision.
  const double x = dx, y = dy;
  RewriteCoordinates(
      v.board, [x](double value) { return value + x; }, [y](double value) { return value + y; });
  v.view.CentreX += x;
  v.view.CentreY += y;
  v.view.Frame.Shift(x, y);
}

void PanBy(Viewer& v, float dx, float dy) {
  ShiftBy(v, dx, dy);
  RedrawBoard(v);
}

}  // namespace orvane
