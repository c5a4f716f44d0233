// The finds in the main window: run from their keys and menu entries on a loaded board,
// answered through the real find dialog and input box with real key events.

#include <gtest/gtest.h>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <type_traits>

#include "qt/AppTestSupport.h"

namespace orvane::test {
namespace {

class MainWindowFindTest : public ::testing::Test {
 protected:
  MainWindowFindTest() : form(ShowWindow(board.path)) {}

  std::string Status() { return Control<QLabel>(*form, "stbBarPanel1")->text().toStdString(); }
  std::string Side() { return Control<QLabel>(*form, "lblTB")->text().toStdString(); }

  template <class Dialog>
  static void Answer(const QString& typed, Qt::Key closing) {
    AnswerDialog<Dialog>(typed, closing);
  }

  BoardFile board;
  std::unique_ptr<MainWindow> form;
};

TEST_F(MainWindowFindTest, TheAKeyFindsANailThroughTheFindDialog) {
  Answer<QDialog>("3", Qt::Key_Escape);  // "$" deleted, "3" typed
  PressKey(*form, Qt::Key_A);
  EXPECT_EQ(Status(), "Nail:3 Net:GND Type:Signal  Grid:C3");
  EXPECT_EQ(Side(), "Bottom");
  EXPECT_EQ(form->GetViewer().view.BoardScale, 4000);
}

TEST_F(MainWindowFindTest, ThePKeyFindsAPin) {
  Answer<QDialog>("r1.2", Qt::Key_Escape);
  PressKey(*form, Qt::Key_P);
  EXPECT_EQ(Status(), "Part:R1 Number:2 Name:2  Net:CLK");
  EXPECT_EQ(Side(), "Bottom");
}

// The note of what a find marked on the side not shown follows the board's turns, until
// the status bar says something else.
TEST_F(MainWindowFindTest, ATurnWritesTheHiddenSideNoteForTheSideThenHidden) {
  Answer<QInputDialog>("gnd", Qt::Key_Return);
  Control<QAction>(*form, "mnuFindNet")->trigger();
  const std::string top = Status();
  PressKey(*form, Qt::Key_Space);
  EXPECT_EQ(Side(), "Bottom");
  EXPECT_EQ(Status(), "Net:GND | 2 found on the side not shown: nail 1, pin U1.1");
  Control<QAction>(*form, "mnuTurn")->trigger();
  EXPECT_EQ(Status(), top);
  ShowStatus(form->GetViewer(), "something else");  // another readout since the find
  PressKey(*form, Qt::Key_Space);
  EXPECT_EQ(Status(), "something else");
}

TEST_F(MainWindowFindTest, TheMenuEntriesAskThroughTheInputBox) {
  Answer<QInputDialog>("gnd", Qt::Key_Return);
  Control<QAction>(*form, "mnuFindNet")->trigger();
  EXPECT_EQ(Status(), "Net:GND | 2 found on the side not shown: nail 3, pin R1.1");
  Answer<QInputDialog>("r1", Qt::Key_Return);
  Control<QAction>(*form, "mnuFindComponet")->trigger();
  EXPECT_EQ(Side(), "Bottom");
  EXPECT_EQ(form->GetViewer().marks.BottomPartHighlights, "0");
}

TEST_F(MainWindowFindTest, AFindThatFindsNothingSaysSoAndLeavesTheView) {
  const int scale = form->GetViewer().view.BoardScale;
  Answer<QInputDialog>("nosuchnet", Qt::Key_Return);
  PressKey(*form, Qt::Key_N);
  EXPECT_EQ(Status(), "Net:NOSUCHNET not found");
  Answer<QDialog>("9999", Qt::Key_Escape);
  PressKey(*form, Qt::Key_A);
  EXPECT_EQ(Status(), "Nail: 9999 not found");
  EXPECT_EQ(form->GetViewer().view.BoardScale, scale);
  EXPECT_EQ(Side(), "TOP");
}

// The input boxes suggest the loaded board's names: a choice taken with Down and Enter,
// then Enter answers the box. The nail dialog's "$" gives way to what is typed.
TEST_F(MainWindowFindTest, TheFindFieldsSuggestTheNamesOfTheLoadedBoard) {
  QStringList listed;
  WhenModal<QInputDialog>([&listed](QInputDialog& box) {
    QWindow* window = box.windowHandle();
    QTest::keyClick(window, 'k');
    const auto* list = box.findChild<QListWidget*>("lstSuggestions");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);  // closes the list, not the box
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(window, Qt::Key_Backspace);
    QTest::keyClick(window, 'c');
    for (int i = 0; list != nullptr && i < list->count(); ++i) listed << list->item(i)->text();
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);  // takes CLK
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(window, Qt::Key_Return);
  });
  Control<QAction>(*form, "mnuFindNet")->trigger();
  EXPECT_EQ(listed, QStringList{"CLK"});
  EXPECT_EQ(Status(), "Net:CLK | 2 found on the side not shown: nail 4, pin R1.2");

  WhenModal<QDialog>([](QDialog& dialog) {
    QWindow* window = dialog.windowHandle();
    QTest::keyClick(window, '4');
    QTest::keyClick(window, Qt::Key_Escape);  // closes the list
    QTest::keyClick(window, Qt::Key_Escape);
  });
  PressKey(*form, Qt::Key_A);
  EXPECT_EQ(Status(), "Nail:4 Net:CLK Type:Signal  Grid:D4");
}

}  // namespace
}  // namespace orvane::test
