#pragma once
// The arithmetic of the main window's layout, in twips: the canvas between the row of
// controls and the status bar, the navigator placed once over the canvas's corner, and
// the banner centred on the still empty canvas. The window applies what these return.

#include <optional>

namespace orvane {

inline constexpr float kCanvasTop = 600;              // the design top of Picture1
inline constexpr float kCanvasBottomGap = 650;        // below the canvas, above the status bar
inline constexpr float kNavigatorLeft = 10;           // the navigator's left edge once placed
inline constexpr float kNavigatorDesignWidth = 1815;  // the design size of picNavigate
inline constexpr float kNavigatorDesignHeight = 1455;

// Where the resize handler puts Picture1. height is empty when it would be negative (a
// minimised window): the canvas then keeps its height.
struct CanvasPlacement {
  float left = 0;
  float width = 0;
  std::optional<float> height;
};

// Canvas at the left edge, as wide as the window, as high as the window less the canvas's
// top, the status bar and the gap below.
CanvasPlacement PlaceCanvas(float windowWidth, float windowHeight, float statusBarHeight);

// True once the navigator has been placed: its left edge is then exactly 10 twips, and
// later resizes leave it (and the banner) alone.
bool NavigatorPlaced(float navigatorLeft);

// Where the first layout puts picNavigate: left 10, top the canvas's top, and at 1/k of
// the canvas's size; width and height are empty when k is 0 (the navigator then keeps its
// size).
struct NavigatorPlacement {
  float left = kNavigatorLeft;
  float top = 0;
  int k = 0;
  std::optional<float> width;
  std::optional<float> height;
};

// k = canvasHeight / navigatorHeight rounded to the nearest integer, halves to even.
NavigatorPlacement PlaceNavigator(float canvasTop, float canvasWidth, float canvasHeight,
                                  float navigatorHeight);

// The navigator's box after the first layout, for a navigator still at its design size:
// PlaceNavigator's, with the design size where that leaves the size alone.
struct TwipBox {
  float left = 0, top = 0, width = 0, height = 0;
};
TwipBox FirstNavigatorBox(float canvasTop, float canvasWidth, float canvasHeight);

// The top-left corner, in millimetres, that centres a picture of the given size (in
// hundredths of a millimetre) in a drawable area of the given size (in millimetres).
struct MillimetrePoint {
  double x = 0;
  double y = 0;
};
MillimetrePoint BannerOrigin(double drawableWidthMm, double drawableHeightMm,
                             double pictureWidthHimetric, double pictureHeightHimetric);

// Twips to millimetres and back (1440 twips and 25.4 millimetres to the inch).
double TwipsToMillimetres(double twips);
double MillimetresToTwips(double millimetres);

}  // namespace orvane
