/*
 * Turns twip lengths into whole pixels with a separate twips-per-pixel figure for each axis.
 */
#include "qt/Twips.h"

#include <QWidget>
#include <cmath>

namespace orvane {

namespace {
constexpr double kTwipsPerInch = 1440;
}

TwipScale TwipScale::Of(const QWidget& widget) {
  return TwipScale(widget.logicalDpiX(), widget.logicalDpiY());
}

TwipScale::TwipScale(double logicalDpiX, double logicalDpiY)
    : twipsPerPixelX_(kTwipsPerInch / logicalDpiX), twipsPerPixelY_(kTwipsPerInch / logicalDpiY) {}

int TwipScale::PixelsX(double twips) const {
  return static_cast<int>(std::nearbyint(twips / twipsPerPixelX_));
}

int TwipScale::PixelsY(double twips) const {
  return static_cast<int>(std::nearbyint(twips / twipsPerPixelY_));
}

// Place and size are rounded separately: at 15 twips a pixel, left 22 and width 22 give 1 and 1,
// though 44 alone gives 3.
QRect TwipScale::Pixels(const TwipRect& rect) const {
  return QRect(PixelsX(rect.left), PixelsY(rect.top), PixelsX(rect.width), PixelsY(rect.height));
}

}  // namespace orvane
