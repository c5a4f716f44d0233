#include "qt/BoardCanvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

#include "commands/Gestures.h"
#include "commands/GesturesHover.h"
#include "qt/Twips.h"
#include "view/PanePoint.h"
#include "view/Zoom.h"

namespace orvane {

namespace {

constexpr int kWheelStep = 120;  // one notch of a mouse wheel

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kButtonLeft;
    case Qt::RightButton: return kButtonRight;
    case Qt::MiddleButton: return kButtonMiddle;
    default: return 0;
  }
}

int ButtonMask(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kButtonLeft : 0) |
         (buttons & Qt::RightButton ? kButtonRight : 0) |
         (buttons & Qt::MiddleButton ? kButtonMiddle : 0);
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : SurfaceView(parent) {
  setMouseTracking(true);  // moves without a button keep the last pointer position
  setFocusPolicy(Qt::StrongFocus);
}

void BoardCanvas::Attach(Viewer& viewer, CoreGate& gate) {
  viewer_ = &viewer;
  gate_ = &gate;
  window()->installEventFilter(this);
}

float BoardCanvas::TwipsX(double pixels) const {
  return static_cast<float>(TwipScale::Of(*this).TwipsX(pixels));
}

float BoardCanvas::TwipsY(double pixels) const {
  return static_cast<float>(TwipScale::Of(*this).TwipsY(pixels));
}

void BoardCanvas::FlushPendingMove() {
  if (!pending_ || viewer_ == nullptr) return;
  const PendingMove move = *pending_;
  pending_.reset();
  MouseMove(*viewer_, move.buttons, move.x, move.y);
}

void BoardCanvas::FlushPendingMoveWhenFree() {
  // A modal dialog's loop can paint in the middle of a core call; the move then waits.
  if (!pending_ || gate_ == nullptr || gate_->Busy()) return;
  CoreGate::Scope scope(*gate_);
  FlushPendingMove();
}

void BoardCanvas::ShiftForPendingDragMove() {
  if (!pending_ || viewer_ == nullptr || pending_->buttons != kButtonLeft) return;
  const PendingMove move = *pending_;
  pending_.reset();
  LeftMoveBeforeRelease(*viewer_, move.x, move.y);
}

// The window paints its widgets in one pass after an update request, and first waits for
// the window system to take the previous frame. A move that runs in the canvas's paint
// event runs after that wait; run here, its pan and redraw overlap it.
bool BoardCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && watched == window()) FlushPendingMoveWhenFree();
  return SurfaceView::eventFilter(watched, event);
}

void BoardCanvas::RequestRepaint() {
  if (!painting_) update();
}

void BoardCanvas::RunButtonGesture(const QMouseEvent& event, ButtonGesture gesture) {
  const int button = ButtonCode(event.button());
  if (button == 0 || viewer_ == nullptr) return;
  CoreGate::Scope scope(*gate_);
  if (gesture == MouseRelease && button == kButtonLeft) ShiftForPendingDragMove();
  FlushPendingMove();
  gesture(*viewer_, button, TwipsX(event.position().x()), TwipsY(event.position().y()));
}

// A press and release closer together than the platform's drag distance make a click.
void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  if (viewer_ != nullptr)
    viewer_->gesture.ClickDistance = TwipsX(QApplication::startDragDistance());
  RunButtonGesture(*event, MousePress);
}

// A burst of queued moves is held back and run as one move to the latest position when
// the canvas paints (or before the next button event), so a drag redraws once per frame
// rather than once per event. The pan step is the distance since the last move run, so
// the board still follows the pointer exactly. A move with no button held only records
// the pointer's position; it runs at once and needs no repaint.
void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (viewer_ == nullptr) return;
  const PendingMove move{ButtonMask(event->buttons()), TwipsX(event->position().x()),
                         TwipsY(event->position().y())};
  if (move.buttons == 0 && !pending_ && !gate_->Busy()) {
    MouseMove(*viewer_, move.buttons, move.x, move.y);
    return;
  }
  pending_ = move;
  update();
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  RunButtonGesture(*event, MouseRelease);
}

// Qt reports a double click as press, release, double click, release. The double-click
// event stands for the double click alone (not for a second press), which is the order
// the gestures rest on.
void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (ButtonCode(event->button()) == 0 || viewer_ == nullptr) return;
  CoreGate::Scope scope(*gate_);
  FlushPendingMove();
  MouseDoubleClick(*viewer_);
}

void BoardCanvas::wheelEvent(QWheelEvent* event) {
  event->accept();
  // Fine-grained wheels and touchpads send parts of a notch; they add up to whole steps.
  wheelDelta_ += event->angleDelta().y();
  const int steps = wheelDelta_ / kWheelStep;
  wheelDelta_ -= steps * kWheelStep;
  if (steps != 0) Zoom(steps, event->position());
}

bool BoardCanvas::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowReadoutTip(static_cast<const QHelpEvent&>(*event));
    return true;
  }
  if (event->type() == QEvent::NativeGesture) {
    Pinch(static_cast<const QNativeGestureEvent&>(*event));
    event->accept();
    return true;
  }
  return SurfaceView::event(event);
}

// A pinch reports scale changes as fractions (0.1 = 10% larger); each doubling or halving
// of the accumulated scale is one zoom step.
void BoardCanvas::Pinch(const QNativeGestureEvent& event) {
  if (event.gestureType() == Qt::BeginNativeGesture) pinchSteps_ = 0;
  if (event.gestureType() != Qt::ZoomNativeGesture || 1 + event.value() <= 0) return;
  pinchSteps_ += std::log2(1 + event.value());
  const int steps = static_cast<int>(std::trunc(pinchSteps_));
  pinchSteps_ -= steps;
  if (steps != 0) Zoom(steps, event.position());
}

// A pointer resting over a pin, nail or part box shows what a click there would say, in
// plain text with its blanks kept; the tip goes once the pointer leaves its spot.
void BoardCanvas::ShowReadoutTip(const QHelpEvent& event) {
  std::string readout;
  if (viewer_ != nullptr && !gate_->Busy() && viewer_->controls.commandsEnabled) {
    float x = TwipsX(event.pos().x());
    const PanePoint pane(*viewer_, x, PaneOf::Point);  // the right pane's side answers there
    readout = HoverReadout(*viewer_, x, TwipsY(event.pos().y()));
  }
  if (readout.empty()) {
    QToolTip::hideText();
    return;
  }
  const QString tip = QStringLiteral("<p style='white-space:pre'>%1</p>")
                          .arg(QString::fromStdString(readout).toHtmlEscaped());
  const QRect spot(event.pos() - QPoint(2, 2), QSize(5, 5));
  QToolTip::showText(event.globalPos(), tip, this, spot);
}

void BoardCanvas::Zoom(int steps, const QPointF& position) {
  if (viewer_ == nullptr) return;
  CoreGate::Scope scope(*gate_);
  FlushPendingMove();
  WheelZoom(*viewer_, steps, TwipsX(position.x()), TwipsY(position.y()));
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  painting_ = true;
  // A move still held back (the window's update request came in a core call) runs now.
  FlushPendingMoveWhenFree();
  SurfaceView::paintEvent(event);
  painting_ = false;
}

}  // namespace orvane
