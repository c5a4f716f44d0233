// The list of suggestions under the find dialog's fields, worked with real key and mouse
// events: open, it takes Up, Down, Enter, Tab and Esc; closed, the dialog's keys are as
// before.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>

#include "FindRig.h"
#include "qt/AppTestSupport.h"
#include "qt/FindDialog.h"

namespace orvane::test {
namespace {

using Texts = std::array<std::string, 3>;

// Parts U1, U2, U10 and R1..R20; U1 has pins 1, 2 and 14.
BoardNames SomeNames() {
  Board b;
  b.TopParts = {Box(0, 0, 1, 1, "U10"), Box(0, 0, 1, 1, "U2"), Box(0, 0, 1, 1)};
  for (int i = 1; i <= 20; ++i) b.BottomParts.push_back(Box(0, 0, 1, 1, "R" + std::to_string(i)));
  b.TopPins = {Pin(0, 0, "U1", "", "", 7, 14, 1), Pin(0, 0, "U1", "", "", 7, 2, 1),
               Pin(0, 0, "U1", "", "", 7, 1, 1)};
  return BoardNames(b);
}

class SuggestionPopupTest : public ::testing::Test {
 protected:
  SuggestionPopupTest() {
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
  }

  // Runs a find pin dialog that suggests from names while script plays the user.
  Texts Run(std::function<void(QDialog&)> script) {
    PlayOnNextDialog(std::move(script), [](QDialog& dialog) { dialog.reject(); });
    const FindDialogRequest request{"Find Pin", "", {}, NameList::PartsAndPins};
    return RunFindDialog(&owner, request, [this](const std::string& text) {
      return names.Suggest(NameList::PartsAndPins, text);
    });
  }

  static QLineEdit* Field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
  static QListWidget* ListOf(QLineEdit* field) {
    return field->findChild<QListWidget*>("lstSuggestions");
  }
  // Takes in every row, including a closing "… 8 more" row that cannot be chosen.
  static QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
  }

  // Keys as the window system delivers them, then the queued events are let through.
  static void Press(QDialog& d, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to the window and not to a widget, so Qt itself decides whether the open list
    // or the focused field gets it.
    QTest::keyClick(d.windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
  }
  static void Type(QDialog& d, const char* text) {
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(d.windowHandle(), *c);
    QCoreApplication::processEvents();
  }

  BoardNames names = SomeNames();
  QWidget owner;
};

TEST_F(SuggestionPopupTest, TypingListsTheMatchesAndEnterTakesTheChoice) {
  const Texts texts = Run([](QDialog& d) {
    QLineEdit* text1 = Field(d, "Text1");
    QListWidget* list = ListOf(text1);
    EXPECT_FALSE(list->isVisible()) << "nothing typed, nothing listed";
    Type(d, "u");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(Rows(list), (QStringList{"U1", "U2", "U10"}));
    EXPECT_GE(list->geometry().top(), text1->mapToGlobal(QPoint(0, text1->height())).y() - 1);
    EXPECT_EQ(list->currentRow(), -1) << "no choice until Up or Down";
    Press(d, Qt::Key_Down);
    Press(d, Qt::Key_Down);
    Press(d, Qt::Key_Down);
    Press(d, Qt::Key_Down);  // stays on the last
    Press(d, Qt::Key_Up);
    EXPECT_EQ(list->currentItem()->text(), "U2");
    Press(d, Qt::Key_Return);
    EXPECT_EQ(text1->text(), "U2");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(d.focusWidget(), text1) << "taking a choice stays in the field";
    // After the "." the part's pins; Tab takes a choice as well.
    Type(d, ".");
    EXPECT_TRUE(Rows(list).isEmpty() || !list->isVisible()) << "U2 has no pins";
    text1->clear();
    // Typed in lower case, listed and taken as the board spells the part.
    Type(d, "u1.");
    EXPECT_EQ(Rows(list), (QStringList{"U1.1", "U1.2", "U1.14"}));
    Press(d, Qt::Key_Down);
    Press(d, Qt::Key_Tab);
    EXPECT_EQ(text1->text(), "U1.1");
    EXPECT_EQ(d.focusWidget(), text1);
    // The list closed, Enter moves on as ever.
    Press(d, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), Field(d, "Text2"));
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(texts, (Texts{"U1.1", "", ""}));
}

TEST_F(SuggestionPopupTest, EscClosesTheListAndLeavesTheDialogOpen) {
  const Texts texts = Run([](QDialog& d) {
    QLineEdit* text1 = Field(d, "Text1");
    Type(d, "r1");
    QListWidget* list = ListOf(text1);
    ASSERT_TRUE(list->isVisible());
    Press(d, Qt::Key_Down);
    // A row is chosen at this point, so this shows that Esc drops the choice and does not write it
    // into the field.
    Press(d, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(text1->text(), "r1") << "closing takes nothing";
    Press(d, Qt::Key_Escape);  // closed: Esc hides the dialog
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(texts, (Texts{"r1", "", ""}));
}

TEST_F(SuggestionPopupTest, WithoutAChoiceEnterAndTabDoWhatTheyAlwaysDo) {
  const Texts texts = Run([](QDialog& d) {
    Type(d, "u1");
    ASSERT_TRUE(ListOf(Field(d, "Text1"))->isVisible());
    Press(d, Qt::Key_Down);
    // Row 0 goes back to -1, so Enter finds no choice. It closes the list, leaves "u1" as typed
    // and moves to the next field.
    Press(d, Qt::Key_Up);  // back above the first row: no choice
    Press(d, Qt::Key_Return);
    EXPECT_FALSE(ListOf(Field(d, "Text1"))->isVisible());
    EXPECT_EQ(d.focusWidget(), Field(d, "Text2"));
    Type(d, "r2");
    ASSERT_TRUE(ListOf(Field(d, "Text2"))->isVisible());
    // No row was chosen here, so Tab moves the focus on. With a choice it would have filled the
    // field and stayed.
    Press(d, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), Field(d, "Text3"));
    EXPECT_FALSE(ListOf(Field(d, "Text2"))->isVisible()) << "it closes with the focus gone";
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(texts, (Texts{"u1", "r2", ""}));
}

TEST_F(SuggestionPopupTest, ADozenAreListedWithTheCountOfTheRestAndTheMouseTakesOne) {
  const Texts texts = Run([](QDialog& d) {
    QLineEdit* text1 = Field(d, "Text1");
    Type(d, "U1 r");
    QListWidget* list = ListOf(text1);
    const QStringList rows = Rows(list);
    // Only the last word, "r", is looked up. It matches R1 to R20, of which 12 are listed, and one
    // more row counts the other 20 - 12 = 8.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.front(), "R1");
    EXPECT_EQ(rows[11], "R12");
    EXPECT_EQ(rows.back(), "… 8 more");
    for (int i = 0; i < 20; ++i) Press(d, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 11) << "the count is no choice";
    QListWidgetItem* r3 = list->item(2);
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(r3).center());
    EXPECT_EQ(text1->text(), "U1 R3") << "the words before the last stay";
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(d.focusWidget(), text1);
    Press(d, Qt::Key_Escape);
  });
  EXPECT_EQ(texts, (Texts{"U1 R3", "", ""}));
}

}  // namespace
}  // namespace orvane::test
