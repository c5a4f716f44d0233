#include <cmath>

#include "render/Paint.h"
#include "render/Palette.h"
#include "render/Renderer.h"

namespace orvane {

void DrawNavigator(const Viewer& v, const DrawingSurface& canvas, DrawingSurface& nav) {
  const double w = nav.Width(), h = nav.Height();
  const double W = canvas.Width(), H = canvas.Height();
  nav.Clear();
  if (ShownSideIsTop(v)) {
    nav.SetBackgroundPicture(v.view.NavigatorImage);
  } else {
    // The bottom side is held mirrored, so its thumbnail is too.
    nav.SetBackgroundPicture(nullptr);
    nav.PaintPicture(v.view.NavigatorImage, 0, 0, static_cast<float>(w), static_cast<float>(h),
                     static_cast<float>(w), 0, static_cast<float>(-w), static_cast<float>(h));
  }
  // One navigator width stands for BoardScale * ExtentX / 0.9 canvas twips, centred on
  // the board's centre: the box is where the canvas's edges fall on the thumbnail.
  const double spanX = v.view.BoardScale * v.view.ExtentX;
  const double spanY = v.view.BoardScale * v.view.ExtentY;
  const double left = (0.5 - 0.9 * v.view.CentreX / spanX) * w;
  const double top = (0.5 - 0.9 * v.view.CentreY / spanY) * h;
  const double right = (0.5 - 0.9 * (v.view.CentreX - W) / spanX) * w;
  const double bottom = (0.5 - 0.9 * (v.view.CentreY - H) / spanY) * h;
  nav.Box(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
          static_cast<float>(bottom), nav.ForeColour());
}

void DrawNavigatorThumbnail(Viewer& v) {
  ShowNavigator(v, true);
  DrawingSurface& nav = v.picNavigate;
  const double k =
      std::nearbyint(static_cast<double>(v.Picture1.Width()) / static_cast<double>(nav.Width()));
  nav.SetBackgroundPicture(nullptr);
  nav.Clear();
  const auto& outline = v.board.Outline;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    nav.Line(static_cast<float>(outline[i].X / k), static_cast<float>(outline[i].Y / k),
             static_cast<float>(outline[i + 1].X / k), static_cast<float>(outline[i + 1].Y / k),
             kPureRed);
  }
  v.view.NavigatorImage = nav.Snapshot();
}

}  // namespace orvane
