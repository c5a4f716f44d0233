// The key preview: keys reach the key handler whatever control has the focus, as the
// virtual-key codes of the main keyboard, and still go on to that control.

#include "qt/KeyPreview.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "AppTestSupport.h"
#include "commands/Commands.h"
#include "qt/QtShell.h"

namespace orvane::test {
namespace {

struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  int code;
};

TEST(VirtualKeyCode, OfTheKeysTheWindowHandles) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, keypad = Qt::KeypadModifier;
  for (const KeyCase& c : {KeyCase{Qt::Key_Left, none, 37},
                           KeyCase{Qt::Key_Up, none, 38},
                           KeyCase{Qt::Key_Right, none, 39},
                           KeyCase{Qt::Key_Down, none, 40},
                           KeyCase{Qt::Key_Left, keypad, 37},
                           KeyCase{Qt::Key_Space, none, 32},
                           KeyCase{Qt::Key_P, none, 80},
                           KeyCase{Qt::Key_P, Qt::ShiftModifier, 80},
                           KeyCase{Qt::Key_A, Qt::ControlModifier, 65},
                           KeyCase{Qt::Key_Z, none, 90},
                           KeyCase{Qt::Key_5, none, 53},
                           KeyCase{Qt::Key_F3, none, 114},
                           KeyCase{Qt::Key_PageUp, none, 33},
                           KeyCase{Qt::Key_PageDown, none, 34},
                           KeyCase{Qt::Key_PageDown, keypad, 34},
                           KeyCase{Qt::Key_Equal, none, 187},
                           KeyCase{Qt::Key_Plus, Qt::ShiftModifier, 187},
                           KeyCase{Qt::Key_Minus, none, 189},
                           KeyCase{Qt::Key_Underscore, Qt::ShiftModifier, 189},
                           KeyCase{Qt::Key_Plus, keypad, 0},
                           KeyCase{Qt::Key_Minus, keypad, 0},
                           KeyCase{Qt::Key_5, keypad, 0},
                           KeyCase{Qt::Key_F4, none, 0},
                           KeyCase{Qt::Key_Return, none, 0}})
    EXPECT_EQ(VirtualKeyCode(c.qtKey, c.modifiers), c.code) << c.qtKey << " " << c.modifiers;
}

class KeyPreviewTest : public testing::Test {
 protected:
  void Load() {
    form_->OpenFile(board_.path);
    ASSERT_TRUE(Control<QAction>(*form_, "mnuTurn")->isEnabled());
  }
  QWidget* Navigator() { return Control<QWidget>(*form_, "picNavigate"); }

  BoardFile board_;
  std::unique_ptr<MainWindow> form_ = ShowWindow();
};

TEST_F(KeyPreviewTest, KeysBeforeALoadDoNothing) {
  const Viewer& v = form_->GetViewer();
  for (Qt::Key key : {Qt::Key_F3, Qt::Key_Space, Qt::Key_Left, Qt::Key_Equal, Qt::Key_Z})
    PressKey(*form_, key);
  EXPECT_TRUE(Navigator()->isHidden());
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, 250);
  EXPECT_EQ(Control<QLabel>(*form_, "lblTB")->text(), "No image");
}

TEST_F(KeyPreviewTest, KeysRunWhileACheckBoxHasTheFocusAndReachItToo) {
  Load();
  auto* box = Control<QCheckBox>(*form_, "chkEnableRightMouse");
  box->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), box);
  PressKey(*form_, Qt::Key_F3);
  EXPECT_TRUE(Navigator()->isHidden());
  PressKey(*form_, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_FALSE(Navigator()->isHidden());

  // Space turns the board, and the check box that has the focus still gets the key.
  box->setFocus();
  PressKey(*form_, Qt::Key_Space);
  EXPECT_FALSE(form_->GetViewer().view.ShowTop);
  EXPECT_EQ(Control<QLabel>(*form_, "lblTB")->text(), "Bottom");
  EXPECT_TRUE(box->isChecked());
}

TEST_F(KeyPreviewTest, ModifiersMakeNoDifferenceAndTheKeypadSignsAreIgnored) {
  Load();
  Viewer& v = form_->GetViewer();
  const int32_t fit = v.view.BoardScale;
  PressKey(*form_, Qt::Key_Equal);
  EXPECT_EQ(v.view.BoardScale, fit * 2);
  PressKey(*form_, Qt::Key_Plus, Qt::ShiftModifier);  // "+" is Shift with the "=" key
  EXPECT_EQ(v.view.BoardScale, fit * 4);
  PressKey(*form_, Qt::Key_Plus, Qt::KeypadModifier);
  PressKey(*form_, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(v.view.BoardScale, fit * 4);
  PressKey(*form_, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(v.view.BoardScale, fit * 2);
  PressKey(*form_, Qt::Key_Z, Qt::ShiftModifier);
  EXPECT_EQ(v.view.BoardScale, fit);
}

TEST_F(KeyPreviewTest, EachKeyRunsOnceWhenTheControlPassesItOn) {
  Load();
  const double centreX = form_->GetViewer().view.CentreX;
  const float width = form_->GetViewer().Picture1.Width();
  form_->GetShell().FocusCanvas();
  PressKey(*form_, Qt::Key_Left);
  EXPECT_NEAR(form_->GetViewer().view.CentreX, centreX + width / 10, 0.01);
}

}  // namespace
}  // namespace orvane::test
