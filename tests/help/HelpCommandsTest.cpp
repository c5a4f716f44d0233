// The Help menu of the main window: F1 and both entries open their windows, before any
// board is loaded and with the demo board shown.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <memory>
#include <string>

#include "DialogTesting.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"

namespace orvane {
namespace {

std::unique_ptr<MainWindow> ShowMainWindow(const std::string& commandFile) {
  auto form = std::make_unique<MainWindow>(commandFile);
  form->ShowMaximized();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  return form;
}

// The object name of the modal window that opening brings up, which is then closed by Esc.
QString ModalOpenedBy(const std::function<void()>& open) {
  QString opened;
  test::OnNextModal([&opened](QWidget* modal) {
    if (!modal) return;
    opened = modal->objectName();
    QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
  });
  open();
  return opened;
}

void ExpectHelpCommandsWork(MainWindow& form) {
  auto* contents = form.findChild<QAction*>("mnuHelpContents");
  auto* about = form.findChild<QAction*>("mnuHelpAbout");
  ASSERT_TRUE(contents && about);
  EXPECT_EQ(ModalOpenedBy([&] { QTest::keyClick(form.windowHandle(), Qt::Key_F1); }), "frmHelp");
  EXPECT_EQ(ModalOpenedBy([&] { contents->trigger(); }), "frmHelp");
  EXPECT_EQ(ModalOpenedBy([&] { about->trigger(); }), "frmAbout");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(HelpCommands, WorkBeforeAnyBoardIsLoaded) {
  auto form = ShowMainWindow("");
  ASSERT_FALSE(form->GetShell().CommandsEnabled());
  ExpectHelpCommandsWork(*form);
}

TEST(HelpCommands, WorkWithTheDemoBoardShown) {
  auto form = ShowMainWindow(ORVANE_DEMO_BOARD);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetShell().CommandsEnabled(); }, 20000));
  ExpectHelpCommandsWork(*form);
  EXPECT_TRUE(form->GetShell().CommandsEnabled());
}

}  // namespace
}  // namespace orvane
