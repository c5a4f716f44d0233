/*
 * Checks the modal nail detail window: its design measures, its contents, the ways to close it and
 * its reuse. The tests that show it go through ShowAndClose, which queues an action and then calls
 * ShowDetail; the action runs in the event loop of the open window, reads the widgets and closes
 * it. An action that did not close the window would leave ShowDetail waiting. Widgets are found by
 * object name, so renaming one in the window breaks these tests.
 */
#include "qt/NailDetailWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

namespace orvane::test {
namespace {

// 1440 twips make an inch: 3975 twips at 96 DPI are 265 pixels. nearbyint rounds halves to even by
// default, so 397.5 gives 398 but 396.5 gives 396.
int Pixels(int twips, int dpi) {
  return static_cast<int>(std::nearbyint(twips * dpi / 1440.0));
}

QStringList ListItems(const QWidget& window) {
  QStringList out;
  const auto* list = window.findChild<QListWidget*>("lstDetail");
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QString LabelText(const QWidget& window, const char* name) {
  return window.findChild<QLabel*>(name)->text();
}

// Runs ShowDetail and, once the window is up, the action meant to close it. Returns
// whether ShowDetail returned with the window closed.
bool ShowAndClose(NailDetailWindow& w, const NailDetail& d,
                  const std::function<void(NailDetailWindow&)>& whileShown) {
  bool ranWhileShown = false;
  // The references captured stay valid because ShowDetail holds this function until the window
  // closes. If it returned at once, the action would not have run and ranWhileShown would still be
  // false.
  QTimer::singleShot(0, &w, [&] {
    ranWhileShown = w.isVisible() && w.isModal();
    whileShown(w);
  });
  w.ShowDetail(d);
  return ranWhileShown && !w.isVisible();
}

TEST(NailDetailWindow, DesignOfTheWindow) {
  NailDetailWindow w(nullptr);
  EXPECT_EQ(w.objectName(), "frmNailDetail");
  EXPECT_EQ(w.windowTitle(), "Nail Detail");
  // Equal limits mean that the user cannot resize the window.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.width(), Pixels(3975, w.logicalDpiX()));
  EXPECT_EQ(w.height(), Pixels(5520, w.logicalDpiY()));
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  const auto* close = w.findChild<QPushButton*>("cmdClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "&Close");
  EXPECT_TRUE(close->isDefault());
  EXPECT_EQ(close->geometry(), QRect(Pixels(720, w.logicalDpiX()), Pixels(4920, w.logicalDpiY()),
                                     Pixels(2055, w.logicalDpiX()), Pixels(495, w.logicalDpiY())));
  const auto* list = w.findChild<QListWidget*>("lstDetail");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->isSortingEnabled());
  EXPECT_NE(w.findChild<QLabel*>("labNail"), nullptr);
  EXPECT_NE(w.findChild<QLabel*>("labNet"), nullptr);
}

TEST(NailDetailWindow, ShowsTheContentsUnsortedAndClosesOnEnterAndEsc) {
  NailDetailWindow w(nullptr);
  // The sample would show up any sorting or merging: J1.1 comes twice and after U1.2, and 12
  // stands before 3. The tags in the net name must appear as typed.
  const NailDetail d{"Nail:7", "Net:<b>GND</b>", {"U1.2", "J1.1", "J1.1", "12", "3"}};
  QStringList seen;
  QString nailLabel, netLabel;
  EXPECT_TRUE(ShowAndClose(w, d, [&](NailDetailWindow& shown) {
    seen = ListItems(shown);
    nailLabel = LabelText(shown, "labNail");
    netLabel = LabelText(shown, "labNet");
    QTest::keyClick(&shown, Qt::Key_Return);
  }));
  EXPECT_EQ(seen, (QStringList{"U1.2", "J1.1", "J1.1", "12", "3"}));
  EXPECT_EQ(nailLabel, "Nail:7");
  EXPECT_EQ(netLabel, "Net:<b>GND</b>");
  // text() returns the same string in any format, so plain display has to be checked separately.
  EXPECT_EQ(w.findChild<QLabel*>("labNet")->textFormat(), Qt::PlainText);

  EXPECT_TRUE(
      ShowAndClose(w, d, [](NailDetailWindow& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }));
}

TEST(NailDetailWindow, EnterClosesWithTheFocusInTheList) {
  NailDetailWindow w(nullptr);
  EXPECT_TRUE(ShowAndClose(w, {"Nail:1", "Net:A", {"1", "2"}}, [](NailDetailWindow& shown) {
    auto* list = shown.findChild<QListWidget*>("lstDetail");
    list->setFocus();
    // With a current row the list has an item of its own to activate on Enter; the key must close
    // the window all the same.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Enter);
  }));
}

TEST(NailDetailWindow, ReusedWindowShowsOnlyTheNewContents) {
  NailDetailWindow w(nullptr);
  const auto clickClose = [](NailDetailWindow& shown) {
    QTest::mouseClick(shown.findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  };
  EXPECT_TRUE(ShowAndClose(w, {"Nail:1", "Net:A", {"U1.1", "1"}}, clickClose));
  QStringList second;
  // One row after two: a row left from the first showing would appear in second.
  EXPECT_TRUE(ShowAndClose(w, {"Nail:2", "Net:B", {"2"}}, [&](NailDetailWindow& shown) {
    second = ListItems(shown);
    clickClose(shown);
  }));
  EXPECT_EQ(second, QStringList{"2"});
  EXPECT_EQ(LabelText(w, "labNail"), "Nail:2");
  EXPECT_EQ(LabelText(w, "labNet"), "Net:B");
}

}  // namespace
}  // namespace orvane::test
