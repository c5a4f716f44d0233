#pragma once
// Twips (1440 to the logical inch) and the widget pixels of a screen: the window's design
// places and sizes are given in twips and applied in pixels.

#include <QRect>

class QWidget;

namespace orvane {

struct TwipRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

class TwipScale {
 public:
  // The scale of the screen that widget is on: 15 twips a pixel at 96 logical DPI.
  static TwipScale Of(const QWidget& widget);
  TwipScale(double logicalDpiX, double logicalDpiY);

  // Whole pixels of a twip distance, rounded to the nearest, halves to even.
  int PixelsX(double twips) const;
  int PixelsY(double twips) const;
  QRect Pixels(const TwipRect& rect) const;

  double TwipsX(double pixels) const { return pixels * twipsPerPixelX_; }
  double TwipsY(double pixels) const { return pixels * twipsPerPixelY_; }

 private:
  double twipsPerPixelX_;
  double twipsPerPixelY_;
};

}  // namespace orvane
