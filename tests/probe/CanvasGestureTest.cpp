// Gestures through real mouse events on the real canvas Picture1, positions in pixels of
// 15 twips.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolTip>

#include "ProbeRig.h"
#include "probe/Highlights.h"
#include "qt/BoardCanvas.h"
#include "qt/CoreGate.h"
#include "render/Renderer.h"
#include "support/MouseClicks.h"

namespace orvane::test {
namespace {

class CanvasGestures : public testing::Test {
 protected:
  CanvasGestures() {
    canvas.setObjectName("Picture1");
    canvas.resize(600, 400);
    canvas.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    canvas.SyncSurfaceSize();
    canvas.Attach(v, gate);
    v.view.ShowTop = true;
    v.view.BoardScale = 130 * 15;  // marks of one pixel's half-side
    v.board.TopPins = {Pin(1500, 1200, "U12", "3"), Pin(4500, 2700, "C1")};
  }

  // A move with no button held. The pointer stays where an earlier test left it, and
  // moving it to where it already is reports nothing, so it goes by a point first.
  void Hover(QPoint at) {
    QTest::mouseMove(&canvas, at + QPoint(1, 1));
    QTest::mouseMove(&canvas, at);
    canvas.FlushPendingMove();
    EXPECT_EQ(v.gesture.LastMouseX, at.x() * 15);
  }

  BoardCanvas canvas{nullptr};
  CoreGate gate;
  RecordingSurface navigator{3000, 2000};
  FakeShell shell;
  Viewer v{canvas.Surface(), navigator, shell, nullptr};
};

TEST_F(CanvasGestures, AClickProbesAndADragPans) {
  Hover({100, 80});
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, {100, 80});
  EXPECT_EQ(shell.status, "Part:U12  Pin:3  Net:GND");
  EXPECT_EQ(v.marks.TopPinHighlights, " 0");

  Hover({200, 150});
  QTest::mousePress(&canvas, Qt::LeftButton, {}, {200, 150});
  QTest::mouseMove(&canvas, {215, 150});
  QTest::mouseMove(&canvas, {230, 160});
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {230, 160});
  EXPECT_EQ(v.board.TopPins[0].X, 1500 + 30 * 15);
  EXPECT_EQ(v.board.TopPins[0].Y, 1200 + 10 * 15);
  EXPECT_EQ(v.marks.TopPinHighlights, " 0");  // no probe after a drag
  EXPECT_EQ(shell.status, "Part:U12  Pin:3  Net:GND");
}

// Each redraw draws the navigator afresh, starting with a Clear.
int Redraws(const RecordingSurface& navigator) {
  return static_cast<int>(navigator.Calls(RecordingSurface::Op::Clear).size());
}

TEST_F(CanvasGestures, AReleaseEndingADragRedrawsOnceWithTheHeldBackMovesPan) {
  Hover({200, 150});
  QTest::mousePress(&canvas, Qt::LeftButton, {}, {200, 150});
  QTest::mouseMove(&canvas, {215, 150});
  canvas.FlushPendingMove();
  navigator.calls.clear();
  QTest::mouseMove(&canvas, {240, 170});  // held back until the release
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {240, 170});
  EXPECT_EQ(Redraws(navigator), 1);
  EXPECT_EQ(v.board.TopPins[0].X, 1500 + 40 * 15);
  EXPECT_EQ(v.board.TopPins[0].Y, 1200 + 20 * 15);
  EXPECT_EQ(v.gesture.LastMouseX, 240 * 15);
  // The one redraw is the whole picture of the panned board.
  const QImage released = canvas.Surface().Image().copy();
  RedrawBoard(v);
  EXPECT_EQ(canvas.Surface().Image(), released);
  EXPECT_NE(released.pixelColor(141, 100), QColor(Qt::black));  // the first pin's ring, moved
}

TEST_F(CanvasGestures, TheWindowsUpdateRequestRunsTheHeldBackMoveBeforeItPaints) {
  Hover({200, 150});
  QTest::mousePress(&canvas, Qt::LeftButton, {}, {200, 150});
  QTest::mouseMove(&canvas, {230, 150});
  EXPECT_EQ(v.board.TopPins[0].X, 1500);  // held back
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(canvas.window(), &request);
  EXPECT_EQ(v.board.TopPins[0].X, 1500 + 30 * 15);
  // Not while a core call runs (a modal dialog's loop can deliver the request).
  QTest::mouseMove(&canvas, {240, 150});
  {
    CoreGate::Scope call(gate);
    QCoreApplication::sendEvent(canvas.window(), &request);
    EXPECT_EQ(v.board.TopPins[0].X, 1500 + 30 * 15);
  }
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, {240, 150});
  EXPECT_EQ(v.board.TopPins[0].X, 1500 + 40 * 15);
}

TEST_F(CanvasGestures, ARightDragShowsTheBoxAndZoomsToIt) {
  Hover({100, 80});
  QTest::mousePress(&canvas, Qt::RightButton, {}, {100, 80});
  QTest::mouseMove(&canvas, {300, 180});
  canvas.FlushPendingMove();
  const QImage& image = canvas.Surface().Image();
  EXPECT_EQ(image.pixelColor(200, 80), QColor(Qt::yellow));   // top edge
  EXPECT_EQ(image.pixelColor(300, 130), QColor(Qt::yellow));  // right edge
  EXPECT_EQ(image.pixelColor(200, 130), QColor(Qt::black));   // inside, unfilled

  QTest::mouseRelease(&canvas, Qt::RightButton, {}, {300, 180});
  // 200 x 100 pixels in a 600 x 400 canvas: the width ratio 3 is the tighter.
  EXPECT_EQ(v.view.BoardScale, 3 * 130 * 15);
  EXPECT_EQ(v.board.TopPins[0].X, 0);
  EXPECT_EQ(v.board.TopPins[0].Y, 0);
  EXPECT_EQ(v.board.TopPins[1].X, 3 * 3000);
  EXPECT_EQ(v.board.TopPins[1].Y, 3 * 1500);
  EXPECT_EQ(shell.status, "");
}

TEST_F(CanvasGestures, ADoubleClickZoomsAndProbesAgainAfterTheZoom) {
  Hover({300, 180});
  DoubleClick(canvas, Qt::LeftButton, {300, 180});
  EXPECT_EQ(v.view.BoardScale, 2 * 130 * 15);
  EXPECT_EQ(v.board.TopPins[1].X, 4500);  // under the pointer, so it stays
  EXPECT_EQ(v.board.TopPins[0].X, 4500 - 2 * 3000);
  EXPECT_EQ(v.marks.TopPinHighlights, " 1");
  EXPECT_EQ(shell.status, "Part:C1  Pin:1  Net:GND");
}

// A press and release that stay closer than the platform's drag distance (across plus
// down) are a click at the press point, and the board does not move; from that distance
// on the left button pans and the right one zooms to its box.
TEST_F(CanvasGestures, PressAndReleaseWithinTheDragDistanceAreAClick) {
  const int d = QApplication::startDragDistance();
  ASSERT_GE(d, 2);
  v.controls.chkEnableRightMouse = true;
  struct Case {
    int distance;
    bool click;
  };
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    for (const Case c : {Case{0, true}, Case{1, true}, Case{d - 1, true}, Case{d, false}}) {
      SCOPED_TRACE(testing::Message() << "button " << button << ", " << c.distance << " px");
      v.view.BoardScale = 130 * 15;
      v.board.TopPins[0].X = 1500, v.board.TopPins[0].Y = 1200;
      ClearPinNailHighlights(v);
      const QPoint press{100, 80};
      const QPoint release = press + QPoint(c.distance - c.distance / 2, c.distance / 2);
      Hover(press);
      // The move is held back and runs with the release, as in a quick click.
      QTest::mousePress(&canvas, button, {}, press);
      QTest::mouseMove(&canvas, release);
      QTest::mouseRelease(&canvas, button, {}, release);
      const double movedBy = v.board.TopPins[0].X - 1500;
      EXPECT_EQ(v.marks.TopPinHighlights, c.click ? " 0" : "") << "a click probes at the press";
      if (button == Qt::LeftButton)
        EXPECT_EQ(movedBy, c.click ? 0 : (release.x() - press.x()) * 15) << "the pan";
      else
        EXPECT_EQ(v.view.BoardScale != 130 * 15, !c.click) << "the zoom to the box";
      // Moved and flushed before the release, the same.
      if (button == Qt::LeftButton && c.click) {
        QTest::mousePress(&canvas, button, {}, press);
        QTest::mouseMove(&canvas, release);
        canvas.FlushPendingMove();
        QTest::mouseRelease(&canvas, button, {}, release);
        EXPECT_EQ(v.board.TopPins[0].X, 1500);
      }
    }
  }
}

// The pointer resting over a pin shows what a click would say in a tool tip, and leaves
// highlights and status bar alone; over nothing there is no tip.
TEST_F(CanvasGestures, APointerRestingOverAPinShowsItsReadout) {
  v.controls.commandsEnabled = true;
  shell.status = "before";
  Hover({100, 80});
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), "<p style='white-space:pre'>Part:U12  Pin:3  Net:GND</p>");
  EXPECT_EQ(shell.status, "before");
  EXPECT_EQ(v.marks.TopPinHighlights, "");
  EXPECT_EQ(v.board.TopPins[0].Colour, 7);

  Hover({10, 300});
  QHelpEvent nothing(QEvent::ToolTip, {10, 300}, canvas.mapToGlobal(QPoint(10, 300)));
  QApplication::sendEvent(&canvas, &nothing);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

}  // namespace
}  // namespace orvane::test
