#pragma once
// Picture1, the board canvas: shows its surface and feeds the mouse to the gestures, the
// wheel and a touchpad pinch to the zoom, with positions in canvas twips.

#include <optional>

#include "model/Viewer.h"
#include "qt/CoreGate.h"
#include "qt/SurfaceView.h"

class QHelpEvent;
class QNativeGestureEvent;

namespace orvane {

class BoardCanvas : public SurfaceView {
 public:
  explicit BoardCanvas(QWidget* parent);

  // The viewer the gestures work on and the gate of the window's core calls. Mouse events
  // before this are ignored.
  void Attach(Viewer& viewer, CoreGate& gate);

  // Runs the move held back for coalescing, if there is one.
  void FlushPendingMove();

  // Sees the window's update requests: the move held back runs before the window starts
  // to paint.
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Schedules a repaint; none is needed while the canvas is painting, as the running
  // paint shows what the flushed move drew.
  void RequestRepaint();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct PendingMove {
    int buttons;
    float x;
    float y;
  };

  using ButtonGesture = void (*)(Viewer&, int button, float x, float y);

  // Runs a press or release gesture, after any move still held back.
  void RunButtonGesture(const QMouseEvent& event, ButtonGesture gesture);
  // Runs the move held back when no core call is running.
  void FlushPendingMoveWhenFree();
  // A left release ends a drag with a redraw of its own: a left move still held back then
  // only pans, without a redraw that the release would draw over at once.
  void ShiftForPendingDragMove();
  float TwipsX(double pixels) const;
  float TwipsY(double pixels) const;
  void Pinch(const QNativeGestureEvent& event);
  void ShowReadoutTip(const QHelpEvent& event);
  void Zoom(int steps, const QPointF& position);

  Viewer* viewer_ = nullptr;
  CoreGate* gate_ = nullptr;
  std::optional<PendingMove> pending_;
  bool painting_ = false;
  int wheelDelta_ = 0;     // wheel angle not yet used, in eighths of a degree
  double pinchSteps_ = 0;  // pinch scale not yet used, in zoom steps
};

}  // namespace orvane
