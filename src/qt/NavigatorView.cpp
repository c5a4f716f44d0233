#include "qt/NavigatorView.h"

#include <QApplication>
#include <QMouseEvent>

#include "qt/Twips.h"
#include "view/NavigatorPan.h"
#include "view/ViewPlace.h"

namespace orvane {

NavigatorView::NavigatorView(QWidget* parent) : SurfaceView(parent), zoom_(new QLabel(parent)) {
  zoom_->setObjectName(QStringLiteral("lblZoom"));
  zoom_->setTextFormat(Qt::PlainText);
  zoom_->setAutoFillBackground(true);
  zoom_->hide();
}

void NavigatorView::Attach(Viewer& viewer, CoreGate& gate) {
  viewer_ = &viewer;
  gate_ = &gate;
}

QPointF NavigatorView::Twips(const QPointF& pixels) const {
  const TwipScale scale = TwipScale::Of(*this);
  return {scale.TwipsX(pixels.x()), scale.TwipsY(pixels.y())};
}

void NavigatorView::PlaceZoomLabel() {
  zoom_->adjustSize();
  zoom_->move(x(), y() + height());
  zoom_->raise();
}

// Every redraw of the view repaints the navigator, so its label follows the zoom here.
void NavigatorView::paintEvent(QPaintEvent* event) {
  SurfaceView::paintEvent(event);
  if (viewer_ == nullptr) return;
  const QString text = QString::fromStdString(ZoomLevelText(viewer_->view));
  if (zoom_->text() != text) {
    zoom_->setText(text);
    PlaceZoomLabel();
  }
}

void NavigatorView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  dragging_ = false;
  press_ = last_ = event->position();
}

void NavigatorView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || viewer_ == nullptr || gate_->Busy()) return;
  const QPointF at = event->position();
  if (!dragging_ && (at - press_).manhattanLength() < QApplication::startDragDistance()) return;
  dragging_ = true;
  const QPointF step = Twips(at) - Twips(last_);
  last_ = at;
  CoreGate::Scope scope(*gate_);
  NavigatorDrag(*viewer_, static_cast<float>(step.x()), static_cast<float>(step.y()));
}

void NavigatorView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  if (dragging_ || viewer_ == nullptr || gate_->Busy()) return;
  const QPointF at = Twips(press_);
  CoreGate::Scope scope(*gate_);
  NavigatorClick(*viewer_, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void NavigatorView::moveEvent(QMoveEvent* event) {
  SurfaceView::moveEvent(event);
  PlaceZoomLabel();
}

void NavigatorView::resizeEvent(QResizeEvent* event) {
  SurfaceView::resizeEvent(event);
  PlaceZoomLabel();
}

void NavigatorView::showEvent(QShowEvent* event) {
  SurfaceView::showEvent(event);
  zoom_->show();
  PlaceZoomLabel();
}

void NavigatorView::hideEvent(QHideEvent* event) {
  SurfaceView::hideEvent(event);
  zoom_->hide();
}

}  // namespace orvane
