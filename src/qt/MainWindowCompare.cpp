// File > Compare with... and Compare off: an older revision of the board shown compared with
// it, its changes marked on the view and listed in the lists window.

#include <QAction>
#include <utility>

#include "commands/LoadBoard.h"
#include "compare/CompareView.h"
#include "compare/DiffTables.h"
#include "qt/BoardPrefetch.h"
#include "qt/MainWindow.h"
#include "qt/OpenFileDialog.h"
#include "qt/QtShell.h"
#include "qt/lists/ListsWindow.h"
#include "render/Renderer.h"

namespace orvane {

namespace {

QAction& CompareOffAction(MainWindow& form) {
  return *form.findChild<QAction*>(QStringLiteral("mnuFileCompareOff"));
}

}  // namespace

// A load that succeeds ends the comparison shown; its redraw already draws nothing over the
// board, and a load that fails leaves the view as it was.
bool MainWindow::LoadShown(const std::string& path) {
  RememberBoardView();  // of the board shown until now
  auto drawOver = std::exchange(viewer_->DrawOver, nullptr);
  if (!LoadBoard(*viewer_, path).loaded) {
    viewer_->DrawOver = std::move(drawOver);
    return false;
  }
  boardPath_ = path;
  EndComparison();
  return true;
}

void MainWindow::FileCompareWith() {
  CoreGate::Scope scope(gate_);
  try {
    if (const std::optional<std::string> path = openDialog_->Choose()) CompareWithFile(*path);
  } catch (const ReadAbandoned&) {
    // The window closed during a read: the program is ending, there is no one to tell.
  } catch (const std::exception& error) {
    ShowFailure("Can't compare with the board file", error);
  }
  shell_->SetBusyPointer(false);
}

void MainWindow::CompareWith(const std::string& path) {
  CoreGate::Scope scope(gate_);
  try {
    CompareWithFile(path);
  } catch (const ReadAbandoned&) {
    // The window closed during a read: the program is ending, there is no one to tell.
  } catch (const std::exception& error) {
    ShowFailure("Can't compare with the board file " + path, error);
  }
  shell_->SetBusyPointer(false);
}

// Both files are read as a load reads them (the board shown once more, so that both are in
// the file's own units), and only read. A file that does not load is said as a load says it.
void MainWindow::CompareWithFile(const std::string& path) {
  Viewer& v = *viewer_;
  if (boardPath_.empty()) return;
  shell_->SetBusyPointer(true);
  const ReadSettings settings{v.Picture1.Width(), v.Picture1.Height()};
  Result<FileBoard> old = ReadFileBoard(v.readBoardFile, path, settings);
  Result<FileBoard> shown = old ? ReadFileBoard(v.readBoardFile, boardPath_, settings) : Error{};
  shell_->SetBusyPointer(false);
  for (const Result<FileBoard>* board : {&old, &shown}) {
    if (board->ok()) continue;
    shell_->ShowMessage(board->error().message, MessageIcon::Critical);
    return;
  }
  EndComparison();
  comparison_ = MakeComparison(std::move(*old), std::move(*shown));
  v.DrawOver = [c = comparison_.get()](const Viewer& view, DrawingSurface& canvas, bool top) {
    DrawComparison(view, canvas, top, *c);
  };
  RedrawBoard(v);
  ShowStatus(v, DiffLines(comparison_->diff).front());
  CompareOffAction(*this).setShortcut(QKeySequence(Qt::Key_Escape));
  lists_->ShowComparison(comparison_.get());
}

void MainWindow::CompareOff() {
  if (!comparison_) return;
  CoreGate::Scope scope(gate_);
  EndComparison();
  RedrawBoard(*viewer_);
}

void MainWindow::EndComparison() {
  viewer_->DrawOver = nullptr;
  CompareOffAction(*this).setShortcut(QKeySequence());  // Esc is the window's own again
  lists_->ShowComparison(nullptr);
  comparison_.reset();
}

}  // namespace orvane
