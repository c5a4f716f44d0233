/*
 * Works out positions and sizes for the canvas, navigator and banner from plain numbers, keeping
 * no state and leaving a size empty where the caller should keep the present one.
 */
#include "render/WindowLayout.h"

#include <cmath>

namespace orvane {

CanvasPlacement PlaceCanvas(float windowWidth, float windowHeight, float statusBarHeight) {
  CanvasPlacement placement;
  placement.width = windowWidth;
  const float height = windowHeight - kCanvasTop - statusBarHeight - kCanvasBottomGap;
  if (height >= 0) placement.height = height;
  return placement;
}

// Exact float comparison works here because 10 has an exact float form; a left edge that was
// rounded on the way back would count as not placed.
bool NavigatorPlaced(float navigatorLeft) {
  return navigatorLeft == kNavigatorLeft;
}

NavigatorPlacement PlaceNavigator(float canvasTop, float canvasWidth, float canvasHeight,
                                  float navigatorHeight) {
  NavigatorPlacement placement;
  placement.top = canvasTop;
  // A canvas 7375 high over a navigator 1455 high gives about 5.07, so k = 5 and the height
  // becomes 7375 / 5 = 1475. navigatorHeight must not be 0.
  placement.k = static_cast<int>(std::nearbyint(canvasHeight / navigatorHeight));
  // A canvas at most half a navigator high gives k = 0; both sizes then fail and are skipped.
  if (placement.k != 0) {
    placement.height = canvasHeight / static_cast<float>(placement.k);
    placement.width = canvasWidth / static_cast<float>(placement.k);
  }
  return placement;
}

TwipBox FirstNavigatorBox(float canvasTop, float canvasWidth, float canvasHeight) {
  const NavigatorPlacement place =
      PlaceNavigator(canvasTop, canvasWidth, canvasHeight, kNavigatorDesignHeight);
  return {place.left, place.top, place.width.value_or(kNavigatorDesignWidth),
          place.height.value_or(kNavigatorDesignHeight)};
}

MillimetrePoint BannerOrigin(double drawableWidthMm, double drawableHeightMm,
                             double pictureWidthHimetric, double pictureHeightHimetric) {
  return {(drawableWidthMm - pictureWidthHimetric / 100) / 2,
          (drawableHeightMm - pictureHeightHimetric / 100) / 2};
}

double TwipsToMillimetres(double twips) {
  return twips * 25.4 / 1440;
}
double MillimetresToTwips(double millimetres) {
  return millimetres * 1440 / 25.4;
}

}  // namespace orvane
