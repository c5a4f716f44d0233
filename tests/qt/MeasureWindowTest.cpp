// Positions, units and measure in the main window, with real keys and mouse events on a real
// board file: the pointer's position in the status bar, View > Units remembered per file,
// the measure mode, the navigator that moves the view, recent files and a view that comes
// back.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/BoardMemory.h"
#include "qt/NavigatorView.h"
#include "qt/QtShell.h"
#include "view/NavigatorPan.h"
#include "view/ViewPlace.h"

namespace orvane::test {
namespace {

class MeasureWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form_->OpenFile(board_.path);
    ASSERT_TRUE(canvas_->isEnabled());
    loadedCornerY_ = v_.board.Outline[2].Y;
  }

  // The pixel of the canvas where a canvas point (twips) lies.
  static QPoint Pixel(double x, double y) {
    return {static_cast<int>(std::lround(x / 15)), static_cast<int>(std::lround(y / 15))};
  }
  void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
            Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
  }
  void Click(QWidget* on, QPoint at) {
    Send(on, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(on, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  std::string Panel(const char* name) {
    return Control<QLabel>(*form_, name)->text().toStdString();
  }
  void ChooseUnit(const char* entry) { Control<QAction>(*form_, entry)->trigger(); }

  BoardFile board_;
  std::unique_ptr<MainWindow> form_ = ShowWindow();
  BoardCanvas* canvas_ = Control<BoardCanvas>(*form_, "Picture1");
  Viewer& v_ = form_->GetViewer();
  double loadedCornerY_ = 0;  // the canvas Y of the outline's corner (100, 50) after the load
};

TEST_F(MeasureWindowTest, ThePointersPositionSaysItsUnitAndTheUnitIsRememberedPerFile) {
  const QPoint at = Pixel(v_.view.Frame.CanvasX(30), v_.view.Frame.CanvasY(20));
  Send(canvas_, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  const std::string file = Panel("stbBarPanel2");
  EXPECT_NE(file.find(" file units"), std::string::npos) << file;
  EXPECT_EQ(file.rfind("X ", 0), 0u) << file;
  ChooseUnit("mnuViewUnitMil");
  Send(canvas_, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  EXPECT_NE(Panel("stbBarPanel2").find(" mil  Y "), std::string::npos) << Panel("stbBarPanel2");

  // Another window, as after a restart: the file keeps its unit; another file has none.
  form_.reset();
  form_ = ShowWindow();
  form_->OpenFile(board_.path);
  EXPECT_EQ(form_->GetViewer().view.Unit, LengthUnit::Mil);
  EXPECT_TRUE(Control<QAction>(*form_, "mnuViewUnitMil")->isChecked());
  const std::string other = WriteBoard(board_.dir, SmallBoard(), "other.ovd");
  form_->OpenFile(other);
  EXPECT_EQ(form_->GetViewer().view.Unit, LengthUnit::File);
  EXPECT_TRUE(Control<QAction>(*form_, "mnuViewUnitFile")->isChecked());
}

TEST_F(MeasureWindowTest, MeasureSnapsToNailsThroughTurnAndZoomAndEscEndsIt) {
  ChooseUnit("mnuViewUnitMm");
  PressKey(*form_, Qt::Key_Space);  // the bottom side: nails 3 (60, 32) and 4 (70, 33)
  PressKey(*form_, Qt::Key_Equal);
  PressKey(*form_, Qt::Key_M);
  EXPECT_EQ(Panel("stbBarPanel2").rfind("MEASURE: click the first point", 0), 0u);
  const NailRecord &a = v_.board.BottomNails[0], &b = v_.board.BottomNails[1];
  Click(canvas_, Pixel(a.X, a.Y) + QPoint(1, 1));
  EXPECT_EQ(Panel("stbBarPanel1"), "Measure from nail 3 (60, 32 mm)");
  EXPECT_EQ(Panel("stbBarPanel2").rfind("MEASURE: click the second point", 0), 0u);
  Click(canvas_, Pixel(b.X, b.Y) - QPoint(1, 0));
  EXPECT_EQ(
      Panel("stbBarPanel1"),
      "Measure  dX 10 mm  dY 1 mm  distance 10.049876 mm  angle 5.71\u00b0  probe pitch 100 mil");
  // The ruler stays on its nails through zoom and turn, and no probe marked anything.
  PressKey(*form_, Qt::Key_Minus);
  PressKey(*form_, Qt::Key_Space);
  PressKey(*form_, Qt::Key_Space);
  ASSERT_TRUE(v_.marks.Measuring.to.has_value());
  EXPECT_NEAR(v_.view.Frame.CanvasX(v_.marks.Measuring.to->at.x), v_.board.BottomNails[1].X, 1e-6);
  EXPECT_TRUE(v_.marks.BottomNailHighlights.find_first_not_of(' ') == std::string::npos);
  PressKey(*form_, Qt::Key_Escape);
  EXPECT_FALSE(v_.marks.Measuring.active);
  EXPECT_FALSE(v_.marks.Measuring.from.has_value());
  EXPECT_EQ(Panel("stbBarPanel2").find("MEASURE"), std::string::npos);
  // Out of the mode a click probes again: it measures nothing.
  Click(canvas_, Pixel(a.X, a.Y));
  EXPECT_FALSE(v_.marks.Measuring.from.has_value());
  // A new board ends a measure and its mode.
  PressKey(*form_, Qt::Key_M);
  form_->OpenFile(WriteBoard(board_.dir, SmallBoard(), "other.ovd"));
  EXPECT_FALSE(v_.marks.Measuring.active);
  EXPECT_EQ(Panel("stbBarPanel2"), "");
}

TEST_F(MeasureWindowTest, TheNavigatorCentresTheViewWhereItIsClickedAndDragsTheBox) {
  auto* nav = Control<NavigatorView>(*form_, "picNavigate");
  ASSERT_TRUE(nav->isVisible());
  PressKey(*form_, Qt::Key_Equal);
  PressKey(*form_, Qt::Key_Equal);
  // The thumbnail's outline corner (100, 50) stands where the load drew it: a k-th of its
  // canvas position then.
  const double k = std::nearbyint(static_cast<double>(canvas_->width()) / nav->width());
  EXPECT_NEAR(NavigatorOfFile(v_, {100, 50}).y, loadedCornerY_ / k, 1e-6);
  for (const bool turned : {false, true}) {
    if (turned) PressKey(*form_, Qt::Key_Space);  // the thumbnail mirrored: still its point
    const QPoint at(nav->width() / 3, nav->height() / 4);
    const FilePoint board = FileOfNavigator(v_, at.x() * 15.0, at.y() * 15.0);
    Click(nav, at);
    const FilePoint centre = PlaceOf(v_).centre;
    EXPECT_NEAR(centre.x, board.x, 1e-6);
    EXPECT_NEAR(centre.y, board.y, 1e-6);
  }
  // A drag of the box by 10 pixels moves the view by what 10 pixels of thumbnail stand for,
  // the way the pointer went.
  const FilePoint before = PlaceOf(v_).centre;
  const double perTenPixels = FileOfNavigator(v_, 0, 150).y - FileOfNavigator(v_, 0, 0).y;
  Send(nav, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
  Send(nav, QEvent::MouseMove, {20, 30}, Qt::NoButton, Qt::LeftButton);
  Send(nav, QEvent::MouseButtonRelease, {20, 30}, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(PlaceOf(v_).centre.y, before.y + perTenPixels, 1e-6);
  EXPECT_NEAR(PlaceOf(v_).centre.x, before.x, 1e-6);
  nav->repaint();
  EXPECT_EQ(Control<QLabel>(*form_, "lblZoom")->text().toStdString(), "Zoom 4\u00d7");
}

TEST_F(MeasureWindowTest, RecentFilesMostRecentFirstAndMissingOnesGreyed) {
  const std::string second = WriteBoard(board_.dir, SmallBoard(), "second.ovd");
  form_->OpenFile(second);
  QMenu* recent = Control<QAction>(*form_, "mnuFileRecent")->menu();
  ASSERT_NE(recent, nullptr);
  emit recent->aboutToShow();
  const QList<QAction*> entries = recent->actions();
  ASSERT_GE(entries.size(), 2);
  EXPECT_TRUE(entries[0]->text().endsWith("second.ovd"));
  EXPECT_TRUE(entries[1]->text().endsWith("board.ovd"));
  std::filesystem::remove(second);
  emit recent->aboutToShow();
  const QAction* gone = recent->actions()[0];
  EXPECT_FALSE(gone->isEnabled());
  EXPECT_TRUE(gone->text().contains(QFile::decodeName(second.c_str())));
  EXPECT_TRUE(gone->text().endsWith("(missing)"));
  recent->actions()[1]->trigger();  // opens the first board again
  EXPECT_EQ(Control<QAction>(*form_, "mnuFileRecent")->menu()->actions().size(), entries.size());
}

TEST_F(MeasureWindowTest, ABoardOpenedAgainComesBackWithItsSideZoomAndPlace) {
  PressKey(*form_, Qt::Key_Space);
  PressKey(*form_, Qt::Key_Equal);
  PressKey(*form_, Qt::Key_Right);
  const ViewPlace left = PlaceOf(v_);
  form_->OpenFile(WriteBoard(board_.dir, SmallBoard(), "other.ovd"));
  EXPECT_TRUE(v_.view.ShowTop);  // a board never shown before: the fit of its load
  EXPECT_NEAR(ZoomLevel(v_.view), 1, 1e-6);
  form_->OpenFile(board_.path);
  const ViewPlace back = PlaceOf(v_);
  EXPECT_FALSE(v_.view.ShowTop);
  EXPECT_NEAR(back.zoom, left.zoom, 1e-6);
  EXPECT_NEAR(back.centre.x, left.centre.x, 1e-3);
  EXPECT_NEAR(back.centre.y, left.centre.y, 1e-3);
}

// The view of the sides is kept with the place: each board comes back showing the sides as
// it was left, with the same picture, and a board never shown before opens on one side.
TEST_F(MeasureWindowTest, EachBoardComesBackWithItsViewOfTheSides) {
  PressKey(*form_, Qt::Key_S);
  PressKey(*form_, Qt::Key_Space);  // the bottom in the left pane
  PressKey(*form_, Qt::Key_Equal);
  PressKey(*form_, Qt::Key_Right);
  ASSERT_EQ(v_.sides.view, SideView::BothSides);
  const ViewPlace left = PlaceOf(v_);
  const QImage shown = canvas_->Surface().Image().copy();
  const std::string other = WriteBoard(board_.dir, SmallBoard(), "other.ovd");
  form_->OpenFile(other);
  EXPECT_EQ(v_.sides.view, SideView::OneSide);
  EXPECT_EQ(v_.Picture1.Width(), canvas_->Surface().Width());
  EXPECT_NEAR(ZoomLevel(v_.view), 1, 1e-6);
  PressKey(*form_, Qt::Key_F);
  form_->OpenFile(board_.path);
  EXPECT_EQ(v_.sides.view, SideView::BothSides);
  EXPECT_FALSE(v_.view.ShowTop);
  const ViewPlace back = PlaceOf(v_);
  EXPECT_EQ(back.sides, SideView::BothSides);
  EXPECT_NEAR(back.zoom, left.zoom, 1e-6);
  EXPECT_NEAR(back.centre.x, left.centre.x, 1e-3);
  EXPECT_NEAR(back.centre.y, left.centre.y, 1e-3);
  EXPECT_TRUE(canvas_->Surface().Image() == shown);
  form_->OpenFile(other);
  EXPECT_EQ(v_.sides.view, SideView::SeeThrough);
  PressKey(*form_, Qt::Key_F);
  form_->OpenFile(board_.path);
  form_->OpenFile(other);
  EXPECT_EQ(v_.sides.view, SideView::OneSide);
}

// A place kept before the view of the sides was kept with it comes back on one side.
TEST_F(MeasureWindowTest, APlaceKeptWithoutTheViewOfTheSidesIsOfOneSide) {
  RememberPlace(board_.path, {false, 2, {40, 25}, SideView::BothSides});
  ASSERT_EQ(RememberedPlace(board_.path)->sides, SideView::BothSides);
  QSettings settings(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
  for (const QString& key : settings.allKeys()) {
    if (!key.endsWith(QStringLiteral("/view"))) continue;
    QStringList parts = settings.value(key).toString().split(QLatin1Char(';'));
    parts.removeLast();
    settings.setValue(key, parts.join(QLatin1Char(';')));
  }
  settings.sync();
  const std::optional<ViewPlace> place = RememberedPlace(board_.path);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->sides, SideView::OneSide);
  EXPECT_FALSE(place->top);
  EXPECT_EQ(place->zoom, 2);
}

}  // namespace
}  // namespace orvane::test
