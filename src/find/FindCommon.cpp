#include "find/FindCommon.h"

#include "probe/Highlights.h"
#include "render/Renderer.h"
#include "view/Turn.h"
#include "view/Zoom.h"
#include "view/Pan.h"

namespace orvane {

void ClearAllHighlights(Viewer& v) {
  ClearPinNailHighlights(v);
  ClearPartHighlights(v);
}

void TurnAndZoomToFind(Viewer& v, bool top) {
  if (top != v.ShowTop) TurnBoard(v);
  // The scales are integers; their quotient is taken in double and handed on as a float.
  const double factor = static_cast<double>(v.FindScale) / v.BoardScale;
  ZoomAt(v, static_cast<float>(factor), 0, 0);
}

void CentreOn(Viewer& v, double x, double y) {
  const double dx = v.Picture1.Width() / 2.0 - x;
  const double dy = v.Picture1.Height() / 2.0 - y;
  PanBy(v, static_cast<float>(dx), static_cast<float>(dy));
}

}  // namespace orvane
