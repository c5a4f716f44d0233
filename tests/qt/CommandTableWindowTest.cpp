// The command table in the real window: every menu entry is a record's, and a record's
// key (a real key event) and its menu entry run the same command.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "AppTestSupport.h"
#include "commands/CommandTable.h"
#include "commands/Commands.h"
#include "qt/QtShell.h"
#include "qt/lists/ListsWindow.h"

namespace orvane::test {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const CommandRecord* RecordOfEntry(const QString& entry) {
  for (const CommandRecord& record : CommandTable())
    if (!record.entry.empty() && Text(record.entry) == entry) return &record;
  return nullptr;
}

// The entries of the menus a user chooses from: no separator, no submenu, nothing of the
// Recent submenu (the files opened).
std::vector<QAction*> MenuEntries(MainWindow& form) {
  std::vector<QAction*> entries;
  const QMenu* recent = form.findChild<QMenu*>(QStringLiteral("mnuFileRecent"));
  for (QAction* action : form.menuBar()->findChildren<QAction*>()) {
    if (action->isSeparator() || action->menu() != nullptr) continue;
    if (action->parent() == recent) continue;
    entries.push_back(action);
  }
  return entries;
}

TEST(CommandTableWindowTest, EveryMenuEntryIsARecordsAndEveryRecordsEntryIsOnTheMenus) {
  const std::unique_ptr<MainWindow> form = ShowWindow();
  std::set<const CommandRecord*> shown;
  for (QAction* action : MenuEntries(*form)) {
    const CommandRecord* record = RecordOfEntry(action->objectName());
    ASSERT_NE(record, nullptr) << action->objectName().toStdString();
    EXPECT_EQ(action->text(), Text(record->caption));
    EXPECT_EQ(action->shortcut(), QKeySequence(Text(record->shortcut)));
    EXPECT_EQ(action->isEnabled(), record->enabled == AlwaysEnabled) << record->name;
    shown.insert(record);
  }
  for (const CommandRecord& record : CommandTable()) {
    EXPECT_EQ(shown.count(&record), record.menu != MenuPlace::None ? 1u : 0u) << record.name;
    // What the core leaves to the window, the window supplies.
    if (record.run == nullptr) {
      EXPECT_TRUE(form->Actions().Supplies(record.name)) << record.name;
    }
  }
}

// The Qt key that gives a key-map code.
Qt::Key QtKey(int code) {
  switch (code) {
    case vk::kEquals: return Qt::Key_Equal;
    case vk::kMinus: return Qt::Key_Minus;
    case vk::kSpace: return Qt::Key_Space;
    default: return static_cast<Qt::Key>(code);  // the letters share their codes
  }
}

// A window with the small board, its commands run one way or the other; what they did,
// as far as the window shows it.
class WindowRun {
 public:
  WindowRun() {
    form_->OpenFile(board_.path);
    form_->RunCommandNamed("zoom-in");  // off the fit, so that Z shows
    // A prompt a command opens is noted and cancelled.
    answer_.setInterval(10);
    QObject::connect(&answer_, &QTimer::timeout, [this] {
      if (QDialog* dialog = ShownModal<QDialog>()) {
        prompt_ = dialog->windowTitle().toStdString();
        dialog->reject();
      }
    });
  }
  ~WindowRun() { form_->Lists().close(); }

  MainWindow& Form() { return *form_; }

  // Runs act, answering the prompts it opens (only this window's, while it runs).
  void Run(const std::function<void()>& act) {
    answer_.start();
    act();
    answer_.stop();
  }

  std::string State() {
    const Viewer& v = form_->GetViewer();
    std::ostringstream out;
    out << "scale " << v.view.BoardScale << " top " << v.view.ShowTop << " sides "
        << static_cast<int>(v.sides.view) << " unit " << static_cast<int>(v.view.Unit) << " x "
        << v.board.Outline[0].X << " measuring " << v.marks.Measuring.active << " lists "
        << form_->Lists().isVisible() << " status " << form_->GetShell().StatusText() << " prompt "
        << prompt_;
    return out.str();
  }

 private:
  BoardFile board_;
  std::unique_ptr<MainWindow> form_ = ShowWindow();
  std::string prompt_;
  QTimer answer_;
};

TEST(CommandTableWindowTest, ARecordsKeyAndItsMenuEntryDoTheSame) {
  for (const CommandRecord& record : CommandTable()) {
    if (record.key == 0 || record.menu == MenuPlace::None) continue;
    SCOPED_TRACE(std::string(record.name));
    WindowRun byKey, byMenu, byName;
    byKey.Run([&] { PressKey(byKey.Form(), QtKey(record.key)); });
    byMenu.Run(
        [&] { Control<QAction>(byMenu.Form(), std::string(record.entry).c_str())->trigger(); });
    byName.Run([&] { EXPECT_TRUE(byName.Form().RunCommandNamed(record.name)); });
    const std::string state = byKey.State();
    EXPECT_EQ(byMenu.State(), state);
    EXPECT_EQ(byName.State(), state);
    // Each did something a fresh window does not show.
    EXPECT_NE(state, WindowRun().State());
  }
}

// The entries without a key (the dialogs, the units) run by name as from the menu.
TEST(CommandTableWindowTest, AnEntryWithoutAKeyRunsByNameAsFromTheMenu) {
  for (const CommandRecord& record : CommandTable()) {
    // Exit ends the program; Compare off without a comparison does nothing to see.
    if (record.key != 0 || record.entry.empty() || record.name == "exit" ||
        record.name == "compare-off")
      continue;
#ifdef _WIN32
    // Windows shows its own print dialog, which is no widget of the window.
    if (record.name == "print") continue;
#endif
    SCOPED_TRACE(std::string(record.name));
    WindowRun byMenu, byName;
    byMenu.Run(
        [&] { Control<QAction>(byMenu.Form(), std::string(record.entry).c_str())->trigger(); });
    byName.Run([&] { EXPECT_TRUE(byName.Form().RunCommandNamed(record.name)); });
    EXPECT_EQ(byName.State(), byMenu.State());
    // Each opened its dialog, or chose its unit (the file's, which the board starts with,
    // shows nothing).
    if (record.name != "unit-file") {
      EXPECT_NE(byName.State(), WindowRun().State());
    }
  }
}

// A notch of the real wheel over the canvas zooms as the wheel's command does about the
// place the pointer moved to.
TEST(CommandTableWindowTest, TheWheelZoomsAsItsCommandDoes) {
  WindowRun byWheel, byName;
  const QPoint at(200, 150);
  for (WindowRun* run : {&byWheel, &byName}) {
    QWidget* canvas = Control<QWidget>(run->Form(), "Picture1");
    QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
  }
  QWidget* canvas = Control<QWidget>(byWheel.Form(), "Picture1");
  QWheelEvent wheel(QPointF(at), canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &wheel);
  EXPECT_TRUE(byName.Form().RunCommandNamed("wheel-in"));
  EXPECT_EQ(byWheel.State(), byName.State());
  EXPECT_NE(byWheel.State(), WindowRun().State());
}

// The inputs that have no menu entry are run by name as their key runs them.
TEST(CommandTableWindowTest, KeysWithoutAnEntryRunByName) {
  const std::pair<const char*, Qt::Key> keys[] = {
      {"pan-left", Qt::Key_Left}, {"pan-down", Qt::Key_Down}, {"navigator", Qt::Key_F3}};
  for (const auto& [name, key] : keys) {
    SCOPED_TRACE(name);
    WindowRun byKey, byName;
    PressKey(byKey.Form(), key);
    EXPECT_TRUE(byName.Form().RunCommandNamed(name));
    EXPECT_EQ(byKey.State(), byName.State());
    EXPECT_EQ(byKey.Form().GetViewer().board.Outline[0].X,
              byName.Form().GetViewer().board.Outline[0].X);
    EXPECT_EQ(byKey.Form().GetShell().NavigatorVisible(),
              byName.Form().GetShell().NavigatorVisible());
  }
}

TEST(CommandTableWindowTest, ACommandNeedingABoardDoesNothingBeforeOne) {
  const std::unique_ptr<MainWindow> form = ShowWindow();
  EXPECT_FALSE(form->RunCommandNamed("zoom-in"));
  EXPECT_FALSE(form->RunCommandNamed("lists"));
  EXPECT_FALSE(form->RunCommandNamed("no-such-command"));
  EXPECT_FALSE(form->Lists().isVisible());
}

}  // namespace
}  // namespace orvane::test
