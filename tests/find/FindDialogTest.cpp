/*
 * Runs the Find dialog in its modal loop while a script plays the user, and checks its layout, its
 * keyboard rules and the three texts it hands back. Run queues the script on a timer, then calls
 * RunFindDialog, which returns once the dialog has closed, so the script has to close it. OK and
 * Esc both return the texts in the fields, while closing from the title bar returns three empty
 * ones.
 */
#include "qt/FindDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace orvane {
namespace {

using Texts = std::array<std::string, 3>;

FindDialogRequest NailRequest() {
  return {"Find Nail", "Please Input Nail Name e.g. 1", {"$", "$", "$"}};
}

class FindDialogTest : public ::testing::Test {
 protected:
  // The owner has to be on screen before the dialog opens, because the dialog is placed over it
  // and the centring test measures both frames.
  FindDialogTest() {
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
  }

  // Runs the dialog while script plays the user on it; a dialog the script leaves open
  // is closed with Esc so that the test ends either way.
  Texts Run(const FindDialogRequest& request, std::function<void(QDialog&)> script) {
    // RunFindDialog blocks, so the script is queued beforehand and runs inside the dialog's own
    // event loop. The captures by reference hold because Run is still waiting at that time.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return ADD_FAILURE() << "no modal dialog";
      // Keys sent to the window go to the control that has the focus, so the script waits until
      // the dialog is the active window.
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
      script(*dialog);
      if (!dialog->isVisible()) return;
      // A failed ASSERT in a script leaves only the script's own lambda, so the dialog can still
      // be open here.
      ADD_FAILURE() << "the script left the dialog open";
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    return RunFindDialog(&owner, request);
  }

  static QLineEdit* Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }

  // A key as the window system delivers it (to the control that has the focus), then
  // the queued events (the Tab that Enter sends) are let through.
  static void Press(QDialog& d, Qt::Key key) {
    QTest::keyClick(d.windowHandle(), key);
    QCoreApplication::processEvents();
  }

  QWidget owner;
};

TEST_F(FindDialogTest, ComesUpAsTheFixedFrmFindFilledFromTheRequest) {
  Run(NailRequest(), [&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmFind");
    EXPECT_EQ(d.windowTitle(), "Find Nail");
    EXPECT_EQ(d.findChild<QLabel*>("lblEg")->text(), "Please Input Nail Name e.g. 1");
    EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), "1's");
    EXPECT_EQ(d.findChild<QLabel*>("Label2")->text(), "2's");
    EXPECT_EQ(d.findChild<QLabel*>("Label3")->text(), "3's");
    for (const char* name : {"Text1", "Text2", "Text3"}) EXPECT_EQ(Field(d, name)->text(), "$");
    auto* ok = d.findChild<QPushButton*>("Command1");
    EXPECT_EQ(ok->text(), "&OK");
    // A default or auto-default button can be pressed by Enter in a QDialog; both are off, so
    // Enter is free to move the focus instead.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    // 4680 x 3195 twips at the logical DPI, and no way to resize it.
    EXPECT_EQ(d.size(), QSize(qRound(4680.0 * d.logicalDpiX() / 1440),
                              qRound(3195.0 * d.logicalDpiY() / 1440)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    // A twip is 1/1440 inch. At 96 DPI that makes 15 twips to the pixel, so Text2 would sit at
    // (80, 72) and measure 217 x 19.
    const auto px = [&](double twips) { return qRound(twips * d.logicalDpiX() / 1440); };
    const auto py = [&](double twips) { return qRound(twips * d.logicalDpiY() / 1440); };
    EXPECT_EQ(Field(d, "Text2")->geometry(), QRect(px(1200), py(1080), px(3255), py(285)));
    EXPECT_EQ(ok->geometry(), QRect(px(1680), py(2640), px(1335), py(375)));
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(d.parentWidget(), &owner);
    EXPECT_EQ(d.focusWidget(), Field(d, "Text1"));
    EXPECT_EQ(Field(d, "Text1")->selectedText(), "$") << "typing replaces the prefill";
    Press(d, Qt::Key_Escape);
  });
}

TEST_F(FindDialogTest, IsCentredOverItsOwner) {
  Run(NailRequest(), [&](QDialog& d) {
    const QPoint offset = d.frameGeometry().center() - owner.frameGeometry().center();
    // A pixel or so in each direction can go to rounding when a width or height is odd.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
    Press(d, Qt::Key_Escape);
  });
}

TEST_F(FindDialogTest, EnterMovesAlongTheTabOrderWithoutPressingOk) {
  // Return and the keypad's Enter are separate key codes, and both must act as Tab. The round goes
  // through the three fields and the button, then wraps back to Text1.
  const Texts texts = Run({"Find Pin", "", {}}, [](QDialog& d) {
    QSignalSpy returns(Field(d, "Text1"), &QLineEdit::returnPressed);
    QTest::keyClicks(d.focusWidget(), "u1.1");
    Press(d, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1) << "the field still sees the Enter";
    EXPECT_EQ(d.focusWidget(), Field(d, "Text2"));
    QTest::keyClicks(d.focusWidget(), "r1.2");
    Press(d, Qt::Key_Enter);
    EXPECT_EQ(d.focusWidget(), Field(d, "Text3"));
    QTest::keyClicks(d.focusWidget(), "c4.1");
    Press(d, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton*>("Command1"));
    EXPECT_TRUE(d.isVisible());
    Press(d, Qt::Key_Return);  // on the OK button too: Enter never presses it
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), Field(d, "Text1"));
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(texts, (Texts{"u1.1", "r1.2", "c4.1"}));
}

// A field holding only the "$" prefill has it selected whenever it gains the focus, so
// that typing replaces it; any other text gets the insertion point after it.
TEST_F(FindDialogTest, AFieldGainingTheFocusPutsTheInsertionPointAfterItsText) {
  const Texts texts = Run(NailRequest(), [](QDialog& d) {
    Press(d, Qt::Key_Tab);
    QLineEdit* text2 = Field(d, "Text2");
    ASSERT_EQ(d.focusWidget(), text2);
    EXPECT_EQ(text2->selectedText(), "$");
    QTest::keyClicks(text2, "12");
    Press(d, Qt::Key_Return);
    QLineEdit* text3 = Field(d, "Text3");
    ASSERT_EQ(d.focusWidget(), text3);
    EXPECT_EQ(text3->selectedText(), "$");
    Press(d, Qt::Key_Backtab);
    EXPECT_EQ(d.focusWidget(), text2);
    // Position 2 is the end of 12. A QLineEdit reached by Tab or Backtab selects its whole text by
    // default, which would let the next typed key wipe it out.
    EXPECT_EQ(text2->cursorPosition(), 2);
    EXPECT_FALSE(text2->hasSelectedText());
    QTest::mouseClick(text2, Qt::LeftButton, {}, QPoint(2, text2->height() / 2));
    EXPECT_EQ(d.focusWidget(), text2);
    EXPECT_FALSE(text2->hasSelectedText());
    // A click into a "$" field selects it too, once the click has placed the cursor.
    QTest::mouseClick(text3, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.focusWidget(), text3);
    EXPECT_EQ(text3->selectedText(), "$");
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(texts, (Texts{"$", "12", "$"})) << "fields left alone still read \"$\"";
}

TEST_F(FindDialogTest, OkAndEscHideItAndHandBackTheTexts) {
  const Texts byOk = Run(NailRequest(), [](QDialog& d) {
    // The $ is selected when the dialog opens, so one Backspace removes it and the field ends as
    // 7, not $7.
    QTest::keyClick(d.focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(d.focusWidget(), "7");
    QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  EXPECT_EQ(byOk, (Texts{"7", "$", "$"}));
  const Texts byEscOnOk = Run(NailRequest(), [](QDialog& d) {
    // Esc has to work from the button as well as from a field, and the untouched prefills come
    // back.
    d.findChild<QPushButton*>("Command1")->setFocus();
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(byEscOnOk, (Texts{"$", "$", "$"}));
}

TEST_F(FindDialogTest, TheTitleBarCloseThrowsAwayWhatWasTyped) {
  const Texts texts = Run(NailRequest(), [](QDialog& d) {
    QTest::keyClicks(d.focusWidget(), "15");
    // Closing the window handle takes the route of the title bar's button, not of Esc. Even the $
    // prefills come back empty.
    d.windowHandle()->close();
  });
  EXPECT_EQ(texts, Texts{});
}

TEST_F(FindDialogTest, EveryCallShowsAFreshDialogAndDestroysIt) {
  Run({"Find Pin", "", {}}, [](QDialog& d) {
    QTest::keyClicks(d.focusWidget(), "U1.1");
    Press(d, Qt::Key_Escape);
  });
  // The dialog is a child of the owner, so one that was only hidden would still be found here, and
  // such dialogs would pile up with each call.
  EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
  const Texts second = Run({"Find Pin", "", {}}, [](QDialog& d) {
    EXPECT_EQ(Field(d, "Text1")->text(), "");
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(second, Texts{});
}

}  // namespace
}  // namespace orvane
