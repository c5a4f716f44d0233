/*
 * Keeps a drawing surface at the widget's size in device pixels and, on each paint event, copies
 * the part asked for to the screen.
 */
#include "qt/SurfaceView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace orvane {

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent) {
  // The surface is in device pixels: the logical DPI times the screen's pixel ratio.
  surface_ = std::make_unique<QImageSurface>(QSize(), logicalDpiX() * devicePixelRatioF());
  // Qt then skips erasing the background, so paintEvent has to cover the whole area it is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

SurfaceView::~SurfaceView() = default;

void SurfaceView::SyncSurfaceSize() {
  const double ratio = devicePixelRatioF();
  surface_->Resize(QSize(static_cast<int>(std::lround(width() * ratio)),
                         static_cast<int>(std::lround(height() * ratio))));
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double ratio = devicePixelRatioF();
  const QRect area = event->rect();
  // The image is addressed in device pixels: at ratio 1.5 an area 10 wide at x 10 reads 15 pixels
  // from x 15.
  const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                      area.height() * ratio);
  painter.drawImage(QRectF(area), surface_->Image(), source);
}

void SurfaceView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SyncSurfaceSize();
}

}  // namespace orvane
