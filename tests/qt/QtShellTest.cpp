// The Qt shell of the main window: message and input boxes, the busy pointer, the texts
// and states it keeps for the core, and enabling every control.

#include "qt/QtShell.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "AppTestSupport.h"
#include "qt/NailDetailWindow.h"

namespace orvane::test {
namespace {

class QtShellTest : public testing::Test {
 protected:
  std::unique_ptr<MainWindow> form_ = ShowWindow();
  QtShell& shell_ = form_->GetShell();
};

TEST_F(QtShellTest, MessageBoxIsTitledOrvaneWithAnOkButton) {
  for (const auto& [icon, qtIcon] : {std::pair{MessageIcon::Critical, QMessageBox::Critical},
                                     std::pair{MessageIcon::None, QMessageBox::NoIcon}}) {
    QString title, text;
    QMessageBox::Icon shown = QMessageBox::Question;
    QList<QAbstractButton*> buttons;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      shown = box.icon();
      buttons = box.buttons();
      box.button(QMessageBox::Ok)->click();
    });
    shell_.ShowMessage("No fond the  Bottom Pin  ", icon);
    EXPECT_EQ(title, "Orvane");
    EXPECT_EQ(text, "No fond the  Bottom Pin  ");
    EXPECT_EQ(shown, qtIcon);
    EXPECT_EQ(buttons.size(), 1);
  }
}

// A box nobody answers (say, the message of a board that failed to load in a window test)
// fails the test within seconds and quotes the box, instead of hanging the test.
TEST_F(QtShellTest, AnUnansweredMessageBoxFailsTheTestWithWhatItSaid) {
  EXPECT_NONFATAL_FAILURE(
      shell_.ShowMessage("the file could not be read: no table pin", MessageIcon::Critical),
      "QMessageBox \"Orvane\": the file could not be read: no table pin");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtShellTest, InputBoxReturnsTheTextOrNothingWhenCancelled) {
  QString title, label;
  WhenModal<QInputDialog>([&](QInputDialog& box) {
    title = box.windowTitle();
    label = box.labelText();
    box.findChild<QLineEdit*>()->setText(QStringLiteral("U12"));
    box.accept();
  });
  EXPECT_EQ(shell_.InputBox("Part name?\r\nFor example U1", "Find"), "U12");
  EXPECT_EQ(title, "Find");
  EXPECT_EQ(label, "Part name?\nFor example U1");

  WhenModal<QInputDialog>([](QInputDialog& box) {
    box.findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
    box.reject();
  });
  EXPECT_EQ(shell_.InputBox("Net name?", "Find"), "");
}

TEST_F(QtShellTest, BusyPointerIsAStateOverEveryWindow) {
  shell_.SetBusyPointer(true);
  shell_.SetBusyPointer(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  shell_.SetBusyPointer(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  shell_.SetBusyPointer(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtShellTest, TextsAndStatesOfTheWindow) {
  shell_.SetStatusText("Part:U1  Pin:1  Net:GND");
  EXPECT_EQ(shell_.StatusText(), "Part:U1  Pin:1  Net:GND");
  EXPECT_EQ(Control<QLabel>(*form_, "stbBarPanel1")->text(), "Part:U1  Pin:1  Net:GND");
  shell_.SetWindowCaption("/boards/a & b.ovd");
  EXPECT_EQ(form_->windowTitle(), "/boards/a & b.ovd");
  shell_.SetSideCaption("Bottom");
  EXPECT_EQ(Control<QLabel>(*form_, "lblTB")->text(), "Bottom");

  EXPECT_FALSE(shell_.NavigatorVisible());
  shell_.SetNavigatorVisible(true);
  EXPECT_TRUE(shell_.NavigatorVisible());
  EXPECT_TRUE(Control<QWidget>(*form_, "picNavigate")->isVisible());

  EXPECT_FALSE(shell_.ShowPartNames());
  EXPECT_FALSE(shell_.RightMouseEnabled());
  Control<QCheckBox>(*form_, "chkShowPartName")->setChecked(true);
  Control<QCheckBox>(*form_, "chkEnableRightMouse")->setChecked(true);
  EXPECT_TRUE(shell_.ShowPartNames());
  EXPECT_TRUE(shell_.RightMouseEnabled());
}

TEST_F(QtShellTest, EnableAllControlsEnablesEveryControlAndEntry) {
  EXPECT_FALSE(shell_.CommandsEnabled());
  shell_.EnableAllControls();
  EXPECT_TRUE(shell_.CommandsEnabled());
  for (const QWidget* widget : form_->findChildren<QWidget*>())
    EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
  for (const QAction* action : form_->findChildren<QAction*>())
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  shell_.FocusCanvas();
  EXPECT_EQ(form_->focusWidget(), Control<QWidget>(*form_, "Picture1"));
}

TEST_F(QtShellTest, KeepResponsiveRunsQueuedWork) {
  bool ran = false;
  QTimer::singleShot(0, form_.get(), [&] { ran = true; });
  shell_.KeepResponsive();
  EXPECT_TRUE(ran);
}

// Typing during a long wait is dropped, not run later inside or after the waiting command;
// everything else (here a queued call) still runs.
TEST_F(QtShellTest, KeepResponsiveDropsInputButRunsTheRest) {
  QLineEdit field(form_.get());
  field.show();
  QCoreApplication::postEvent(&field,
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  bool ran = false;
  QTimer::singleShot(0, form_.get(), [&] { ran = true; });
  shell_.KeepResponsive();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
  EXPECT_EQ(field.text(), "");
}

TEST_F(QtShellTest, OneNailDetailWindowIsMadeAndReused) {
  const NailDetail detail{"Nail:2", "Net:+3V3", {"U1.2", "J1.1"}};
  for (int i = 0; i < 2; ++i) {
    WhenModal<NailDetailWindow>([](NailDetailWindow& window) { window.reject(); });
    shell_.ShowNailDetail(detail);
  }
  EXPECT_EQ(form_->findChildren<NailDetailWindow*>().size(), 1);
}

}  // namespace
}  // namespace orvane::test
