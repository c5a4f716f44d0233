// Both sides at once in the real main window, on the small board, with real keys and mouse
// clicks: the panes, a click in either, a find marking both, steps that do not turn, each
// pane's drawing kept inside it, the turn swapping the panes, and the other side seen through.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/QtShell.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

constexpr double kTwipsPerPixel = 15;
const QRgb kGreen = qRgb(0, 255, 0), kFaintGreen = qRgb(0, 95, 0), kGrey = qRgb(192, 192, 192),
           kFaintGrey = qRgb(72, 72, 72);

class SideViewsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->isEnabled());
  }

  // The pane's width in pixels, and where the right pane starts: two pixels between them.
  int Pane() const { return (canvas->Surface().PixelSize().width() - 2) / 2; }
  int RightPane() const { return canvas->Surface().PixelSize().width() - Pane(); }

  // Where a record of the side shown stands (the left pane, or the whole canvas), and where
  // one of the other side stands in the right pane: mirrored in the pane, as a turn does.
  static QPoint Shown(double x, double y) {
    return {static_cast<int>(std::floor(x / kTwipsPerPixel)),
            static_cast<int>(std::floor(y / kTwipsPerPixel))};
  }
  QPoint Turned(double x, double y) const {
    const double mirrored = Pane() * kTwipsPerPixel - x;
    return {RightPane() + static_cast<int>(std::floor(mirrored / kTwipsPerPixel)),
            static_cast<int>(std::floor(y / kTwipsPerPixel))};
  }
  // Whether the canvas has the colour within reach pixels of the place: marks at the fit
  // are dots under a pixel.
  bool Near(QPoint at, QRgb colour, int reach = 1) const {
    const QImage& image = canvas->Surface().Image();
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (image.pixel(at + QPoint(dx, dy)) == colour) return true;
    return false;
  }

  // Zooms about a place so that it stays where it is and a mark there is several pixels
  // wide; a key redraws.
  void ZoomAbout(double x, double y) {
    ZoomAt(v, 128, static_cast<float>(x), static_cast<float>(y));
    PressKey(*form, Qt::Key_Left);
    PressKey(*form, Qt::Key_Right);
    ASSERT_GT(MarkSize(v), 2 * kTwipsPerPixel);
  }
  void FindNet(const QString& net) {
    AnswerDialog<QInputDialog>(net, Qt::Key_Return);
    PressKey(*form, Qt::Key_N);
  }
  const PinRecord& Pin(const std::vector<PinRecord>& pins, const std::string& part, int16_t pin) {
    for (const PinRecord& p : pins)
      if (p.Part == part && p.Pin == pin) return p;
    ADD_FAILURE() << "no pin " << part << "." << pin;
    return pins.front();
  }
  const NailRecord& Nail(const std::vector<NailRecord>& nails, const std::string& name) {
    for (const NailRecord& n : nails)
      if (n.Nail == name) return n;
    ADD_FAILURE() << "no nail " << name;
    return nails.front();
  }

  BoardFile board;
  std::unique_ptr<MainWindow> form = ShowWindow(board.path);
  BoardCanvas* canvas = Control<BoardCanvas>(*form, "Picture1");
  Viewer& v = form->GetViewer();
};

TEST_F(SideViewsWindow, BothSidesShowTheBottomMirroredInTheRightPane) {
  PressKey(*form, Qt::Key_S);
  ASSERT_EQ(v.sides.view, SideView::BothSides);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(v.Picture1.Width(), static_cast<float>(Pane() * kTwipsPerPixel));
  for (const PinRecord& p : v.board.TopPins) EXPECT_TRUE(Near(Shown(p.X, p.Y), kGrey)) << p.Part;
  for (const PinRecord& p : v.board.BottomPins)
    EXPECT_TRUE(Near(Turned(p.X, p.Y), kGrey)) << p.Part;
  for (const NailRecord& n : v.board.BottomNails)
    EXPECT_TRUE(Near(Turned(n.X, n.Y), kGrey)) << n.Nail;
  PressKey(*form, Qt::Key_S);
  EXPECT_EQ(v.sides.view, SideView::OneSide);
  EXPECT_EQ(v.Picture1.Width(), static_cast<float>(canvas->Surface().Width()));
}

TEST_F(SideViewsWindow, AClickInTheRightPaneProbesTheBottomAndNamesTheSide) {
  PressKey(*form, Qt::Key_S);
  const NailRecord& nail = Nail(v.board.BottomNails, "3");
  ZoomAbout(nail.X, nail.Y);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, Turned(nail.X, nail.Y));
  EXPECT_EQ(form->GetShell().StatusText(), "Nail:3  Type:Signal  Grid:C3  Net:GND  Side:Bottom");
  EXPECT_TRUE(Near(Turned(nail.X, nail.Y), kGreen, 4));
  EXPECT_FALSE(Near(Shown(nail.X, nail.Y), kGreen, 4));
  EXPECT_TRUE(v.view.ShowTop);  // the click left the side flag as it was
  PressKey(*form, Qt::Key_Z);
  const NailRecord& top = Nail(v.board.TopNails, "2");
  ZoomAbout(top.X, top.Y);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, Shown(top.X, top.Y));
  EXPECT_EQ(form->GetShell().StatusText(), "Nail:2  Type:Power  Grid:B2  Net:+3V3  Side:TOP");
}

TEST_F(SideViewsWindow, ANetFoundMarksBothPanesAndStepsDoNotTurn) {
  PressKey(*form, Qt::Key_S);
  FindNet(QStringLiteral("GND"));
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(form->GetShell().StatusText().find("side not shown"), std::string::npos);
  const PinRecord& u1 = Pin(v.board.TopPins, "U1", 1);
  const PinRecord& r1 = Pin(v.board.BottomPins, "R1", 1);
  const NailRecord& nail = Nail(v.board.BottomNails, "3");
  EXPECT_TRUE(Near(Shown(u1.X, u1.Y), kGreen));
  EXPECT_TRUE(Near(Turned(r1.X, r1.Y), kGreen));
  EXPECT_TRUE(Near(Turned(nail.X, nail.Y), kGreen));
  bool bottomNamed = false;
  for (int step = 0; step < 4; ++step) {
    PressKey(*form, Qt::Key_PageDown);
    EXPECT_TRUE(v.view.ShowTop) << step;
    bottomNamed |= form->GetShell().StatusText().find("Side:Bottom") != std::string::npos;
  }
  EXPECT_TRUE(bottomNamed);
}

// Dragged with the mouse so that a marked pin stands by the divider, its label stops at the
// left pane's edge; the ruler's cross by the edge stops there too. The columns between the
// panes keep the divider alone, and the right pane shows none of the label.
TEST_F(SideViewsWindow, EachPanesDrawingStaysInsideIt) {
  PressKey(*form, Qt::Key_S);
  FindNet(QStringLiteral("GND"));
  const PinRecord& u1 = Pin(v.board.TopPins, "U1", 1);
  const QPoint from = Shown(u1.X, u1.Y), to(Pane() - 6, from.y());
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
    QCoreApplication::processEvents();  // a drag's moves run once the events are handled
  };
  send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);  // the pointer arrives
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(Near(to, kGreen, 2));
  PressKey(*form, Qt::Key_M);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(Pane() - 1, 40));
  QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(Pane() - 1, 60));
  PressKey(*form, Qt::Key_Escape);  // the ruler stays until the next measure
  const QImage& image = canvas->Surface().Image();
  const auto count = [&](QRgb colour, int left, int right, int top, int bottom) {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
      for (int x = left; x < right; ++x) n += image.pixel(x, y) == colour;
    return n;
  };
  const QRgb yellow = qRgb(255, 255, 0);
  EXPECT_GT(count(yellow, Pane() - 10, Pane(), to.y() - 20, to.y() + 30), 0);  // the label
  EXPECT_EQ(count(yellow, RightPane(), RightPane() + 40, to.y() - 20, to.y() + 30), 0);
  for (int y = 0; y < image.height(); ++y)
    EXPECT_EQ(image.pixel(Pane(), y), qRgb(0, 0, 0)) << y;  // between the panes
  // A zoom box dragged from the right pane over the divider stays in the right pane.
  const QPoint press(RightPane() + 30, 100), over(Pane() - 40, 140);
  send(QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
  send(QEvent::MouseMove, over, Qt::NoButton, Qt::RightButton);
  canvas->repaint();
  EXPECT_GT(count(yellow, RightPane(), RightPane() + 30, 99, 102), 20);  // its top edge
  EXPECT_EQ(count(yellow, 0, RightPane(), 99, 102), 0);
  EXPECT_EQ(count(yellow, 0, RightPane(), 139, 142), 0);
  send(QEvent::MouseButtonRelease, over, Qt::RightButton, Qt::NoButton);
}

TEST_F(SideViewsWindow, SpaceSwapsThePanes) {
  PressKey(*form, Qt::Key_S);
  PressKey(*form, Qt::Key_Space);
  EXPECT_FALSE(v.view.ShowTop);
  for (const PinRecord& p : v.board.BottomPins) EXPECT_TRUE(Near(Shown(p.X, p.Y), kGrey)) << p.Part;
  for (const NailRecord& n : v.board.TopNails) EXPECT_TRUE(Near(Turned(n.X, n.Y), kGrey)) << n.Nail;
}

TEST_F(SideViewsWindow, SeeThroughDrawsTheOtherSideFaintAndAnswersForTheShownSide) {
  const PinRecord& r1 = Pin(v.board.BottomPins, "R1", 2);
  EXPECT_FALSE(Near(Shown(r1.X, r1.Y), kFaintGrey));
  PressKey(*form, Qt::Key_F);
  ASSERT_EQ(v.sides.view, SideView::SeeThrough);
  EXPECT_TRUE(Near(Shown(r1.X, r1.Y), kFaintGrey));
  const std::string before = form->GetShell().StatusText();
  QTest::mouseClick(canvas, Qt::LeftButton, {}, Shown(r1.X, r1.Y));
  EXPECT_EQ(form->GetShell().StatusText(), before);  // the bottom pin is not the click's
  FindNet(QStringLiteral("CLK"));
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_TRUE(Near(Shown(r1.X, r1.Y), kFaintGreen));
  PressKey(*form, Qt::Key_F);
  EXPECT_EQ(v.sides.view, SideView::OneSide);
  EXPECT_FALSE(Near(Shown(r1.X, r1.Y), kFaintGreen));
}

}  // namespace
}  // namespace orvane::test
