// Every caption of every window fits its control in the font in use: labels, check boxes
// and buttons, with the longest texts the program puts into them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "AppTestSupport.h"
#include "qt/AboutBox.h"
#include "qt/FindDialog.h"
#include "qt/HelpWindow.h"
#include "qt/NailDetailWindow.h"
#include "qt/lists/ListsWindow.h"

namespace orvane::test {
namespace {

// Each captioned control of window whose text does not fit it, or that reaches past the
// window's right edge, described for the failure message.
std::vector<std::string> CutCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  const auto check = [&](const QWidget& control, const QString& text, bool fits) {
    const int right = control.mapTo(&window, QPoint(control.width(), 0)).x();
    if (!fits || right > window.width())
      cut.push_back(control.objectName().toStdString() + ": \"" + text.toStdString() + "\"");
  };
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->isHidden()) continue;
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : label->sizeHint().width() <= label->width();
    check(*label, label->text(), fits);
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || button->isHidden()) continue;
    const QString caption = QString(button->text()).remove('&');
    // A push button's own hint has a minimum width; its caption needs only its advance.
    const int needed = qobject_cast<const QPushButton*>(button)
                           ? button->fontMetrics().horizontalAdvance(caption) + 4
                           : button->sizeHint().width();
    check(*button, caption, needed <= button->width());
  }
  return cut;
}

const std::string kLongNail = "Nail:NAIL-WITH-A-LONG-NAME-0042";
const std::string kLongNet = "Net:SUPPLY_DIGITAL_CORE_VOLTAGE_WIDERSTAND_Ü1";

TEST(Captions, EveryWindowShowsItsCaptionsWhole) {
  const BoardFile board;
  const auto empty = ShowWindow();
  EXPECT_EQ(CutCaptions(*empty), std::vector<std::string>{}) << "Form1 before a load";
  const auto form = ShowWindow(board.path);
  EXPECT_EQ(CutCaptions(*form), std::vector<std::string>{}) << "Form1";
  // frmLists, each tab as it is shown, and the net's members below them.
  PressKey(*form, Qt::Key_L);
  QTabWidget& tabs = form->Lists().Tabs();
  for (int tab = 0; tab < tabs.count(); ++tab) {
    tabs.setCurrentIndex(tab);
    EXPECT_EQ(CutCaptions(*tabs.currentWidget()), std::vector<std::string>{}) << "frmLists " << tab;
  }
  EXPECT_EQ(CutCaptions(form->Lists().Members()), std::vector<std::string>{}) << "frmLists";

  // frmFind with the pin example of a board whose part names are long.
  WhenModal<QDialog>([](QDialog& dialog) {
    EXPECT_EQ(CutCaptions(dialog), std::vector<std::string>{}) << "frmFind";
    dialog.reject();
  });
  RunFindDialog(
      form.get(),
      {"Find Pin", "Please Input PartName and Pin Number e.g. ：Widerstand_Ü1.12", {"", "", ""}});

  NailDetailWindow detail(form.get());
  detail.Fill({kLongNail, kLongNet, {"U1.2", "J1.1"}});
  EXPECT_EQ(CutCaptions(detail), std::vector<std::string>{}) << "frmNailDetail";
  const QLabel* nail = Control<QLabel>(detail, "labNail");
  EXPECT_LT(nail->geometry().right(), Control<QLabel>(detail, "labNet")->x());  // no overlap
  detail.Fill({"Nail:2", "Net:+3V3", {}});  // short texts: back to the design width
  EXPECT_EQ(CutCaptions(detail), std::vector<std::string>{}) << "frmNailDetail, short";

  HelpWindow help(form.get());
  EXPECT_EQ(CutCaptions(help), std::vector<std::string>{}) << "frmHelp";
  AboutBox about(form.get());
  EXPECT_EQ(CutCaptions(about), std::vector<std::string>{}) << "frmAbout";
}

}  // namespace
}  // namespace orvane::test
