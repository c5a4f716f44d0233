// File > Compare with... in the real main window: the changes marked on the canvas in their
// colours, listed in the lists window's Changes tab and located from there, and Esc or
// Compare off bringing the plain view back.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "compare/CompareView.h"
#include "qt/AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/lists/ListsWindow.h"
#include "support/MouseClicks.h"

namespace orvane::test {
namespace {

// How many pixels of the canvas have this colour.
int PixelsOf(MainWindow& form, Rgb colour) {
  const QImage& image = Control<BoardCanvas>(form, "Picture1")->Surface().Image();
  const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xffffff) == (wanted & 0xffffff);
  return n;
}

// The small board shown, against an older revision: nail 2 stood elsewhere, a nail 5 was
// there and U1.3 was on GND.
class CompareWindowTest : public ::testing::Test {
 protected:
  CompareWindowTest() {
    Tables old = SmallBoard();
    Table nails = NailTable(
        {{30, 25, "2", "Power", "B2", "+3V3", "(T)"}, {50, 25, "5", "Signal", "E5", "GND", "(T)"}});
    old[2].rows[1] = nails.rows[0];
    old[2].rows.push_back(nails.rows[1]);
    old[1].rows[2] = PinTable({{20, 20, 3, "3", "U1", 1, "GND", "(T)"}}).rows[0];
    oldPath = WriteBoard(dir, old, "old.ovd");
  }

  TempDir dir;
  std::string shownPath = WriteBoard(dir, SmallBoard(), "shown.ovd");
  std::string oldPath;
};

TEST_F(CompareWindowTest, MarksListsAndEndsWithEsc) {
  const auto form = ShowWindow(shownPath);
  EXPECT_TRUE(Control<QAction>(*form, "mnuFileCompare")->isEnabled());
  EXPECT_EQ(PixelsOf(*form, kMovedColour), 0);
  form->CompareWith(oldPath);
  ASSERT_NE(form->ComparisonShown(), nullptr);
  EXPECT_GT(PixelsOf(*form, kMovedColour), 0);    // nail 2, and its line
  EXPECT_GT(PixelsOf(*form, kRemovedColour), 0);  // nail 5, where it stood
  EXPECT_EQ(PixelsOf(*form, kAddedColour), 0);

  ListsWindow& lists = form->Lists();
  ASSERT_TRUE(lists.isVisible());
  EXPECT_EQ(lists.Tabs().currentWidget(), &lists.Changes());
  QListWidget* list = Control<QListWidget>(lists, "lstChanges");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "nail 5 (top): removed from (50, 25)");
  EXPECT_EQ(list->item(1)->text(), "nail 2 (top): moved 5 by (0, -5) from (30, 25) to (30, 20)");
  EXPECT_EQ(list->item(2)->text(), "pin U1.3 (top): net \"GND\" -> \"CLK\"");
  EXPECT_EQ(Control<QLabel>(lists, "lblCountChanges")->text(),
            "1 nails removed, 1 nails moved, 1 pins changed, 3 changes");

  // Page Down steps to the first change and shows it in the middle of the view.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_PageDown);
  EXPECT_EQ(Control<QLabel>(*form, "stbBarPanel1")->text(),
            "nail 5 (top): removed from (50, 25)  1 of 3");
  EXPECT_EQ(form->GetViewer().view.BoardScale, form->GetViewer().settings.FindScale);
  QTest::keyClick(list, Qt::Key_PageDown);
  EXPECT_EQ(list->currentRow(), 1);
  DoubleClick(*list->viewport(), Qt::LeftButton, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(Control<QLabel>(*form, "stbBarPanel1")->text(),
            "pin U1.3 (top): net \"GND\" -> \"CLK\"  3 of 3");

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  PressKey(*form, Qt::Key_Escape);
  EXPECT_EQ(form->ComparisonShown(), nullptr);
  EXPECT_EQ(PixelsOf(*form, kMovedColour), 0);
  EXPECT_EQ(lists.Tabs().indexOf(&lists.Changes()), -1);
}

TEST_F(CompareWindowTest, CompareOffAndANewBoardEndTheComparison) {
  const auto form = ShowWindow(shownPath);
  form->CompareWith(oldPath);
  ASSERT_NE(form->ComparisonShown(), nullptr);
  Control<QAction>(*form, "mnuFileCompareOff")->trigger();
  EXPECT_EQ(form->ComparisonShown(), nullptr);
  EXPECT_EQ(PixelsOf(*form, kRemovedColour), 0);
  form->CompareWith(oldPath);
  form->OpenFile(oldPath);
  EXPECT_EQ(form->ComparisonShown(), nullptr);
  EXPECT_EQ(PixelsOf(*form, kRemovedColour), 0);
}

TEST_F(CompareWindowTest, AFileThatDoesNotLoadIsSaidAndChangesNothing) {
  const auto form = ShowWindow(shownPath);
  WhenModal<QDialog>([](QDialog& box) { box.reject(); });
  form->CompareWith(dir.File("missing.ovd"));
  EXPECT_EQ(form->ComparisonShown(), nullptr);
  EXPECT_EQ(PixelsOf(*form, kRemovedColour), 0);
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

// While a measure stands, Esc ends it and leaves the comparison; the next Esc ends that.
TEST_F(CompareWindowTest, EscEndsAMeasureBeforeTheComparison) {
  const auto form = ShowWindow(shownPath);
  form->CompareWith(oldPath);
  ASSERT_NE(form->ComparisonShown(), nullptr);
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  PressKey(*form, Qt::Key_M);
  ASSERT_TRUE(form->GetViewer().marks.Measuring.active);
  PressKey(*form, Qt::Key_Escape);
  EXPECT_FALSE(form->GetViewer().marks.Measuring.active);
  EXPECT_NE(form->ComparisonShown(), nullptr);
  PressKey(*form, Qt::Key_Escape);
  EXPECT_EQ(form->ComparisonShown(), nullptr);
}

}  // namespace
}  // namespace orvane::test
