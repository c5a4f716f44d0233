#pragma once
// A paint device that writes what a QPainter draws on it as an SVG file: lines as
// polylines, rectangles, circles and ellipses, polygons, text and images (PNG inside the
// file). The same elements as Qt SVG's generator writes for the view's figures, for the
// builds that have no Qt SVG (the Windows one). Clipping is left to the drawing surface,
// which cuts its figures at the area's edges itself.

#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;

namespace orvane {

class SvgPaintEngine;

class SvgPicture : public QPaintDevice {
 public:
  // An SVG of size pixels (its view box), at dpi pixels an inch, titled title, written
  // to out while a painter paints on it; out must stay open until the painter has ended.
  SvgPicture(QIODevice& out, QSize size, int dpi, const QString& title);
  ~SvgPicture() override;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  int dpi_;
  std::unique_ptr<SvgPaintEngine> engine_;
};

}  // namespace orvane
