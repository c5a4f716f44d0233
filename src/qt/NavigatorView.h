#pragma once
// The navigator picNavigate: the thumbnail with the view box, which moves the view. A click
// centres the view on the point under it; a drag moves the view box with the pointer. The
// zoom level against the fit stands in a label just below it.

#include <QLabel>

#include "model/Viewer.h"
#include "qt/CoreGate.h"
#include "qt/SurfaceView.h"

namespace orvane {

class NavigatorView : public SurfaceView {
 public:
  explicit NavigatorView(QWidget* parent);

  // The viewer it moves and the gate of the window's core calls; before any mouse event.
  void Attach(Viewer& viewer, CoreGate& gate);

  // The zoom label beside the navigator ("lblZoom").
  QLabel& ZoomLabel() { return *zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPointF Twips(const QPointF& pixels) const;
  void PlaceZoomLabel();

  Viewer* viewer_ = nullptr;
  CoreGate* gate_ = nullptr;
  QLabel* zoom_;
  QPointF press_;  // pixels
  QPointF last_;   // pixels, the drag's last position
  bool pressed_ = false;
  bool dragging_ = false;
};

}  // namespace orvane
