#include "view/ViewPlace.h"

#include <cmath>
#include <cstdio>

#include "view/Pan.h"
#include "view/SideViewChange.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {

std::string ZoomLevelText(const View& view) {
  char text[48];
  std::snprintf(text, sizeof text, "Zoom %.3g\u00d7", ZoomLevel(view));
  return text;
}

ViewPlace PlaceOf(const Viewer& v) {
  const FilePoint centre = v.view.Frame.ToFile(v.Picture1.Width() / 2.0, v.Picture1.Height() / 2.0);
  return {v.view.ShowTop, ZoomLevel(v.view), centre, v.sides.view};
}

void CentreOnFilePoint(Viewer& v, const FilePoint& at) {
  const double dx = v.Picture1.Width() / 2.0 - v.view.Frame.CanvasX(at.x);
  const double dy = v.Picture1.Height() / 2.0 - v.view.Frame.CanvasY(at.y);
  PanBy(v, static_cast<float>(dx), static_cast<float>(dy));
}

void GoToPlace(Viewer& v, const ViewPlace& place) {
  if (place.sides != v.sides.view) SetSideView(v, place.sides);
  if (place.top != v.view.ShowTop) TurnBoard(v);
  if (std::isfinite(place.zoom) && place.zoom > 0) {
    const double factor = place.zoom / ZoomLevel(v.view);
    ZoomAt(v, static_cast<float>(factor), v.Picture1.Width() / 2, v.Picture1.Height() / 2);
  }
  CentreOnFilePoint(v, place.centre);
}

}  // namespace orvane
