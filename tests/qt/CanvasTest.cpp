// The canvas Picture1: mouse events reach the gestures in twips in the order of
// a double click, a burst of moves runs as one, and the wheel zooms about the pointer.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/QtShell.h"
#include "support/MouseClicks.h"

namespace orvane::test {
namespace {

class CanvasTest : public testing::Test {
 protected:
  void SetUp() override {
    form_->OpenFile(board_.path);
    ASSERT_TRUE(canvas_->isEnabled());
  }

  // A mouse event as the window system sends it to the canvas.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), canvas_->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas_, &event);
  }
  void Move(QPoint at, Qt::MouseButtons buttons) {
    Send(QEvent::MouseMove, at, Qt::NoButton, buttons);
  }

  BoardFile board_;
  std::unique_ptr<MainWindow> form_ = ShowWindow();
  BoardCanvas* canvas_ = Control<BoardCanvas>(*form_, "Picture1");
  Viewer& v_ = form_->GetViewer();
};

TEST_F(CanvasTest, PositionsAreTwipsAndButtonsAreCoded) {
  Move({20, 30}, Qt::NoButton);
  canvas_->repaint();
  EXPECT_EQ(v_.gesture.LastMouseX, 300);
  EXPECT_EQ(v_.gesture.LastMouseY, 450);
  for (const auto& [button, code] : {std::pair{Qt::LeftButton, 1}, std::pair{Qt::RightButton, 2},
                                     std::pair{Qt::MiddleButton, 4}}) {
    Send(QEvent::MouseButtonPress, {7, 9}, button, button);
    EXPECT_EQ(v_.gesture.PressButton, code);
    EXPECT_EQ(v_.gesture.PressX, 105);
    EXPECT_EQ(v_.gesture.PressY, 135);
    Send(QEvent::MouseButtonRelease, {7, 9}, button, Qt::NoButton);
  }
}

// Press, release, double click, release: the double click zooms by 2 about the last move
// position once, and is not taken for a second press.
TEST_F(CanvasTest, DoubleClickZoomsOnceAboutTheLastMovePosition) {
  const int32_t scale = v_.view.BoardScale;
  Move({100, 80}, Qt::NoButton);
  const double centreX = v_.view.CentreX, centreY = v_.view.CentreY;
  DoubleClick(*canvas_, Qt::LeftButton, {100, 80});
  EXPECT_EQ(v_.view.BoardScale, scale * 2);
  // The point under the pointer stays put: the centre moves away from it twice as far.
  EXPECT_NEAR(v_.view.CentreX, 1500 + 2 * (centreX - 1500), 0.01);
  EXPECT_NEAR(v_.view.CentreY, 1200 + 2 * (centreY - 1200), 0.01);
}

TEST_F(CanvasTest, RightDoubleClickZoomsOut) {
  const int32_t scale = v_.view.BoardScale;
  Move({50, 50}, Qt::NoButton);
  DoubleClick(*canvas_, Qt::RightButton, {50, 50});
  EXPECT_EQ(v_.view.BoardScale, static_cast<int32_t>(std::nearbyint(scale * 0.5)));
}

// A burst of queued moves of a left drag pans once, by the whole way, when the canvas
// paints; a release runs a move still held back first.
TEST_F(CanvasTest, BurstOfMovesPansOnceAtPaint) {
  Move({100, 100}, Qt::NoButton);
  Send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  const double centreX = v_.view.CentreX, centreY = v_.view.CentreY;
  for (int i = 1; i <= 5; ++i) Move({100 + 4 * i, 100 + 2 * i}, Qt::LeftButton);
  EXPECT_EQ(v_.view.CentreX, centreX);  // nothing ran yet
  canvas_->repaint();
  EXPECT_NEAR(v_.view.CentreX, centreX + 20 * 15, 0.01);
  EXPECT_NEAR(v_.view.CentreY, centreY + 10 * 15, 0.01);
  EXPECT_EQ(v_.gesture.LastMouseX, 120 * 15);

  Move({130, 110}, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {130, 110}, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(v_.view.CentreX, centreX + 30 * 15, 0.01);
  // The release was not at the press position: a drag, no probe.
  EXPECT_EQ(form_->GetShell().StatusText(), "");
}

// The main window's update request, which starts its paint, runs the drag's held-back
// move first: the frame it paints shows the board where the pointer is.
TEST_F(CanvasTest, TheWindowsUpdateRequestRunsTheHeldBackMove) {
  Move({100, 100}, Qt::NoButton);
  Send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  const double centreX = v_.view.CentreX;
  Move({110, 100}, Qt::LeftButton);
  EXPECT_EQ(v_.view.CentreX, centreX);
  QEvent request(QEvent::UpdateRequest);
  QApplication::sendEvent(form_.get(), &request);
  EXPECT_NEAR(v_.view.CentreX, centreX + 10 * 15, 0.01);
  Send(QEvent::MouseButtonRelease, {110, 100}, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(v_.view.CentreX, centreX + 10 * 15, 0.01);
}

TEST_F(CanvasTest, WheelZoomsInWholeStepsAboutThePointer) {
  const int32_t scale = v_.view.BoardScale;
  const auto wheel = [this](int delta) {
    const QPointF at(60, 40);
    QWheelEvent event(at, canvas_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas_, &event);
  };
  wheel(120);
  EXPECT_EQ(v_.view.BoardScale, scale * 2);
  wheel(60);  // half a notch: nothing yet
  EXPECT_EQ(v_.view.BoardScale, scale * 2);
  wheel(60);
  EXPECT_EQ(v_.view.BoardScale, scale * 4);
  wheel(-240);
  EXPECT_EQ(v_.view.BoardScale, scale);
}

TEST_F(CanvasTest, PinchZoomsAboutThePointer) {
  const int32_t scale = v_.view.BoardScale;
  const auto pinch = [this](Qt::NativeGestureType type, double value) {
    const QPointF at(60, 40);
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, at, at,
                              canvas_->mapToGlobal(at), value, QPointF());
    QApplication::sendEvent(canvas_, &event);
  };
  pinch(Qt::BeginNativeGesture, 0);
  pinch(Qt::ZoomNativeGesture, 0.5);
  EXPECT_EQ(v_.view.BoardScale, scale);
  pinch(Qt::ZoomNativeGesture, 0.4);  // 1.5 x 1.4 passes 2
  EXPECT_EQ(v_.view.BoardScale, scale * 2);
  pinch(Qt::EndNativeGesture, 0);
}

}  // namespace
}  // namespace orvane::test
