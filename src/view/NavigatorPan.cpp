#include "view/NavigatorPan.h"

#include <cmath>

#include "view/ViewPlace.h"

namespace orvane {

FileFrame ThumbnailFrameOf(const Viewer& v) {
  // The thumbnail divides the canvas coordinates by the whole ratio of the two widths.
  const double k = std::nearbyint(static_cast<double>(v.Picture1.Width()) /
                                  static_cast<double>(v.picNavigate.Width()));
  FileFrame f = v.view.Frame;
  if (k > 0) f.scaleX /= k, f.offsetX /= k, f.scaleY /= k, f.offsetY /= k;
  return f;
}

FilePoint FileOfNavigator(const Viewer& v, double x, double y) {
  // The bottom side's thumbnail is the top's mirrored about the navigator's midline.
  if (!v.view.ShowTop) x = v.picNavigate.Width() - x;
  return v.view.ThumbnailFrame.ToFile(x, y);
}

FilePoint NavigatorOfFile(const Viewer& v, const FilePoint& at) {
  const double x = v.view.ThumbnailFrame.CanvasX(at.x), y = v.view.ThumbnailFrame.CanvasY(at.y);
  return {v.view.ShowTop ? x : v.picNavigate.Width() - x, y};
}

void NavigatorClick(Viewer& v, float x, float y) {
  CentreOnFilePoint(v, FileOfNavigator(v, x, y));
}

void NavigatorDrag(Viewer& v, float dx, float dy) {
  const FilePoint centre = NavigatorOfFile(v, PlaceOf(v).centre);
  CentreOnFilePoint(v, FileOfNavigator(v, centre.x + dx, centre.y + dy));
}

}  // namespace orvane
