// Opening boards: from the command line at the first activation, File > Open through the
// real file dialog, a dropped file; and File > Exit ending the program.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "AppTestSupport.h"
#include "qt/DialogMemory.h"
#include "qt/OpenFileDialog.h"
#include "qt/QtShell.h"
#include "support/CadFiles.h"

namespace orvane::test {
namespace {

// After a load: the board's path as caption, the top side, every control enabled, the
// navigator shown and the canvas focused.
void ExpectLoaded(MainWindow& form, const std::string& path) {
  EXPECT_EQ(form.windowTitle().toStdString(), path);
  EXPECT_EQ(Control<QLabel>(form, "lblTB")->text(), "TOP");
  EXPECT_TRUE(form.GetViewer().view.ShowTop);
  for (const QWidget* widget : form.findChildren<QWidget*>())
    EXPECT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
  for (const QAction* action : form.findChildren<QAction*>())
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  EXPECT_FALSE(Control<QWidget>(form, "picNavigate")->isHidden());
  EXPECT_EQ(form.focusWidget(), Control<QWidget>(form, "Picture1"));
  EXPECT_FALSE(form.GetShell().BusyPointer());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

void ExpectNotLoaded(MainWindow& form) {
  EXPECT_EQ(form.windowTitle(), "No Image");
  EXPECT_FALSE(Control<QAction>(form, "mnuTurn")->isEnabled());
  EXPECT_FALSE(form.GetShell().BusyPointer());
}

TEST(CommandLine, LoadsItsBoardAtTheFirstActivation) {
  const BoardFile board;
  const auto form = ShowWindow(board.path);
  ExpectLoaded(*form, board.path);
  EXPECT_EQ(form->GetViewer().CommandFile, "");
}

TEST(CommandLine, PathWithBlanksOpens) {
  TempDir dir;
  const std::string path = WriteBoard(dir, SmallBoard(), "my board.ovd");
  const auto form = ShowWindow(path);
  ExpectLoaded(*form, path);
}

TEST(CommandLine, MissingFileIsKeptAndLoadsAtALaterActivation) {
  TempDir dir;
  const std::string path = dir.File("later.ovd");
  const auto form = ShowWindow(path);
  ExpectNotLoaded(*form);
  EXPECT_EQ(form->GetViewer().CommandFile, path);

  Reactivate(*form);  // still missing: nothing happens, nothing is said
  ExpectNotLoaded(*form);
  EXPECT_EQ(form->GetViewer().CommandFile, path);

  EXPECT_EQ(WriteBoard(dir, SmallBoard(), "later.ovd"), path);
  Reactivate(*form);
  ExpectLoaded(*form, path);
  EXPECT_EQ(form->GetViewer().CommandFile, "");
}

TEST(CommandLine, NothingGivenMeansNothingAtActivation) {
  const auto form = ShowWindow();
  Reactivate(*form);
  ExpectNotLoaded(*form);
}

// File > Open through the window's own dialog, driven as a user would.
void OpenThroughDialog(MainWindow& form, std::function<void(QFileDialog&)> answer) {
  WhenModal<QFileDialog>(std::move(answer));
  Control<QAction>(form, "mnuFileOpen")->trigger();
}

TEST(FileOpen, DialogOffersBoardFilesThenAllFiles) {
  const auto form = ShowWindow();
  QStringList filters;
  QFileDialog::FileMode mode = QFileDialog::ExistingFile;
  OpenThroughDialog(*form, [&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    mode = dialog.fileMode();
    dialog.reject();
  });
  EXPECT_EQ(filters, QStringList({"*.ovd (*.ovd)", "*.* (*)"}));
  EXPECT_EQ(mode, QFileDialog::AnyFile);  // a typed name of no file is the command's to report
  EXPECT_EQ(Control<QObject>(*form, "CommonDialog1"), &form->FileDialog());
}

TEST(FileOpen, CancelChangesNothing) {
  const auto form = ShowWindow();
  OpenThroughDialog(*form, [](QFileDialog& dialog) { dialog.reject(); });
  ExpectNotLoaded(*form);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FileOpen, MissingFileIsReportedAndChangesNothing) {
  const auto form = ShowWindow();
  TempDir dir;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The name typed into the dialog comes back as it is (the dialog accepts names of no file).
  form->FileDialog().SetChooser(
      [&](QWidget*) { return QString::fromStdString(dir.File("nothing here.ovd")); });
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    title = box.windowTitle();
    icon = box.icon();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  Control<QAction>(*form, "mnuFileOpen")->trigger();
  EXPECT_EQ(text, "Can't find the File");
  EXPECT_EQ(title, "Orvane");
  EXPECT_EQ(icon, QMessageBox::Critical);
  ExpectNotLoaded(*form);
}

// The folder the Open dialog shows as it opens; it is then cancelled.
QString OpenDialogFolder(MainWindow& form) {
  QString folder;
  OpenThroughDialog(form, [&](QFileDialog& dialog) {
    folder = dialog.directory().absolutePath();
    dialog.reject();
  });
  return folder;
}

// The dialog starts in the folder of the board shown; a window without a board starts in
// the folder chosen last, in this run or one before.
TEST(FileOpen, DialogStartsInTheBoardsFolderAndRemembersTheLast) {
  ForgetDialogMemory();
  const BoardFile first, second;
  {
    const auto form = ShowWindow();
    form->OpenFile(first.path);
    EXPECT_EQ(OpenDialogFolder(*form), QtPath(first.dir.path()));
    OpenThroughDialog(*form, [&](QFileDialog& dialog) {
      dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QString::fromStdString(second.path));
      static_cast<QDialog&>(dialog).accept();
    });
    ExpectLoaded(*form, second.path);
    EXPECT_EQ(OpenDialogFolder(*form), QtPath(second.dir.path()));
  }
  const auto next = ShowWindow();
  EXPECT_EQ(OpenDialogFolder(*next), QtPath(second.dir.path()));
}

TEST(FileOpen, ChosenBoardLoadsAndALaterOneReplacesIt) {
  const BoardFile first, second;
  const auto form = ShowWindow();
  form->FileDialog().SetChooser([&](QWidget*) { return QString::fromStdString(first.path); });
  Control<QAction>(*form, "mnuFileOpen")->trigger();
  ExpectLoaded(*form, first.path);
  form->FileDialog().SetChooser([&](QWidget*) { return QString::fromStdString(second.path); });
  PressKey(*form, Qt::Key_O, Qt::ControlModifier);
  ExpectLoaded(*form, second.path);
}

TEST(Drop, DroppedBoardOpensAsFileOpenDoes) {
  const BoardFile board;
  const auto form = ShowWindow();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(board.path))});
  const QPoint at = form->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  ExpectLoaded(*form, board.path);
}

// The events of a drag source that offers a move among other actions, or only a move (then
// the move is what it proposes); the offscreen platform runs no drag of its own. The window
// takes a copy, or else a link, never the move, so that no source deletes the board file.
TEST(Drop, ADragProposingAMoveIsTakenAsACopy) {
  const struct {
    Qt::DropActions offered;
    Qt::DropAction taken;  // IgnoreAction: refused
  } cases[] = {
      {Qt::MoveAction | Qt::CopyAction | Qt::LinkAction, Qt::CopyAction},
      {Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
      {Qt::MoveAction, Qt::IgnoreAction},
  };
  for (const auto& c : cases) {
    const BoardFile board;
    const auto form = ShowWindow();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(board.path))});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
    QDragMoveEvent move(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(at, c.offered, &data, Qt::LeftButton, Qt::NoModifier);
    for (QDropEvent* event :
         {static_cast<QDropEvent*>(&enter), static_cast<QDropEvent*>(&move), &drop}) {
      QApplication::sendEvent(form.get(), event);
      EXPECT_EQ(event->isAccepted(), c.taken != Qt::IgnoreAction);
      if (event->isAccepted()) {
        EXPECT_EQ(event->dropAction(), c.taken);
      }
    }
    if (c.taken != Qt::IgnoreAction) {
      ExpectLoaded(*form, board.path);
    } else {
      EXPECT_EQ(enter.proposedAction(), Qt::MoveAction);
      EXPECT_FALSE(form->GetShell().CommandsEnabled());
    }
  }
}

// A CAD file is taken by its content, whatever its name; the command line takes one too.
TEST(Drop, ACadFileOpensByItsContent) {
  TempDir dir;
  const std::string path = dir.File("from design.txt");
  std::ofstream(path, std::ios::binary) << SmallGenCad();
  {
    const auto form = ShowWindow();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    ExpectLoaded(*form, path);
    EXPECT_EQ(form->GetViewer().board.BottomPins.size(), 4u);
    ExpectLoaded(*ShowWindow(path), path);
  }
}

TEST(Drop, OtherFilesAreRefused) {
  const auto form = ShowWindow();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QStringLiteral("/notes.txt"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.setAccepted(false);
  QApplication::sendEvent(form.get(), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

// A command whose dialog or read fails by an exception says why, as its other failures
// are said, and the board shown stays.
TEST(FileCommands, AFailureByAnExceptionIsSaidAndChangesNothing) {
  struct Case {
    const char* name;
    bool dialogFails;  // else the read runs out of memory
    std::function<void(MainWindow&, const std::string&)> run;
    std::string said;  // PATH for the file's path
  };
  const auto menu = [](const char* action) {
    return [action](MainWindow& form, const std::string&) {
      Control<QAction>(form, action)->trigger();
    };
  };
  const std::vector<Case> cases = {
      {"File > Open", true, menu("mnuFileOpen"), "Can't open the board file: the dialog failed"},
      {"a dropped file", false,
       [](MainWindow& form, const std::string& path) { form.OpenFile(path); },
       "Can't load the board file PATH: there is not enough memory"},
      {"File > Compare with", true, menu("mnuFileCompare"),
       "Can't compare with the board file: the dialog failed"},
      {"comparing with a file", false,
       [](MainWindow& form, const std::string& path) { form.CompareWith(path); },
       "Can't compare with the board file PATH: there is not enough memory"},
  };
  const BoardFile shown, other;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto form = ShowWindow(shown.path);
    ASSERT_EQ(form->windowTitle().toStdString(), shown.path);
    if (c.dialogFails)
      form->FileDialog().SetChooser(
          [](QWidget*) -> QString { throw std::runtime_error("the dialog failed"); });
    else
      form->GetViewer().readBoardFile = [](const std::string&) -> Result<orvane::BoardFile> {
        throw std::bad_alloc();
      };
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      icon = box.icon();
      QTest::keyClick(&box, Qt::Key_Return);
    });
    c.run(*form, other.path);
    std::string said = c.said;
    if (const size_t at = said.find("PATH"); at != std::string::npos)
      said.replace(at, 4, other.path);
    EXPECT_EQ(text.toStdString(), said);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(form->windowTitle().toStdString(), shown.path);
    EXPECT_EQ(form->ComparisonShown(), nullptr);
    EXPECT_FALSE(form->GetShell().BusyPointer());
  }
}

// The program's end is the end of its event loop; the window ends it even while another
// top-level window stays open.
class FileExit : public testing::Test {
 protected:
  void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
  void TearDown() override { QApplication::setQuitOnLastWindowClosed(true); }
};

TEST_F(FileExit, EndsTheProgram) {
  const auto form = ShowWindow();
  QTimer::singleShot(0, form.get(), [&] { Control<QAction>(*form, "mnuFileExit")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);  // returns only because the program ends
  EXPECT_FALSE(form->isVisible());
}

TEST_F(FileExit, ClosingTheWindowEndsTheProgram) {
  const auto form = ShowWindow();
  QTimer::singleShot(0, form.get(), [&] { form->close(); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace orvane::test
