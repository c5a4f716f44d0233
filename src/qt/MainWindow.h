#pragma once
// Form1, the main window: the check boxes, labels and banner on top, the board canvas
// Picture1 with the navigator picNavigate over its corner, the status bar stbBar and the
// menu bar. It owns the viewer state and forwards its events to the core.

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "commands/Commands.h"
#include "model/Viewer.h"
#include "qt/BoardPrefetch.h"
#include "qt/CoreGate.h"

namespace orvane {

class BoardCanvas;
struct Comparison;
class KeyPreview;
class ListsWindow;
class NavigatorView;
class OpenFileDialog;
class QtShell;
class SurfaceView;
class WindowManagerClose;
struct ScreenView;

class MainWindow : public QMainWindow {
 public:
  // The load handler: the viewer with its initial values, and commandFile (the command
  // line's text) as the board to open at the first activation. prefetch, when given, may
  // hold that board's tables read ahead.
  explicit MainWindow(std::string commandFile, std::unique_ptr<BoardPrefetch> prefetch = nullptr);
  ~MainWindow() override;

  // Shows the window maximized; the first layout already has the maximized size.
  void ShowMaximized();

  // File > Open: asks for a file; a name of no existing file gets "Can't find the File";
  // else the board is loaded. Cancelling changes nothing.
  void FileOpen();

  // Opens path as File > Open opens the chosen file (a file dropped on the window).
  void OpenFile(const std::string& path);

  // File > Save Picture: asks for a PNG, SVG or PDF file and saves the view in it.
  void FileSavePicture();

  // File > Print: shows the print dialog and prints the view fitted to the page.
  void FilePrint();

  // File > Exit: closes the window, which ends the program.
  void FileExit();

  // File > Compare with...: asks for an older revision of the board shown and marks what
  // changed from it on the view, listing every change in the lists window's Changes tab.
  void FileCompareWith();

  // Compares the file at path with the board shown as File > Compare with... does.
  void CompareWith(const std::string& path);

  // File > Compare off, or Esc while comparing: the plain view again.
  void CompareOff();

  // The comparison shown; nullptr when none is.
  const Comparison* ComparisonShown() const { return comparison_.get(); }

  Viewer& GetViewer() { return *viewer_; }
  QtShell& GetShell() { return *shell_; }
  OpenFileDialog& FileDialog() { return *openDialog_; }
  ListsWindow& Lists() { return *lists_; }

  // Board > Lists... (and the key L): opens the lists window beside this one.
  void ShowLists();

  // Runs the command of the table named name as its key and menu entry do; false when it
  // is not enabled or there is no such command.
  bool RunCommandNamed(std::string_view name);

  // The actions this window supplies for the table's commands that need it.
  const HostActions& Actions() const { return actions_; }

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildMenuBar();
  void BuildStatusBar();
  void BuildViewMenu(QMenuBar* bar);
  void CheckSideViewEntries(QMenu& view);
  void BuildRecentMenu(QMenu* file, QAction* before);
  void FillRecentMenu(QMenu& recent);
  void ChooseUnit(LengthUnit unit);
  void ShowUnitChecked();
  void RememberBoardView();
  void RestoreBoardMemory(const std::string& path);
  void ConnectCheckBoxes();

  void OnActivated();
  void OnIdle();
  void OnKeyDown(int keyCode);
  void RunBoardCommand(const CommandRecord& command);
  void AddCommandEntries(QWidget& menu, MenuPlace place);
  void SupplyActions();
  void SupplyUnitActions();
  void ShowCommandStates();
  void ShowHelp();
  void ShowAbout();
  void ShowFailure(const std::string& what, const std::exception& error);
  void OpenChosenFile(const std::string& path);
  void BoardShown(const std::string& path);
  bool LoadShown(const std::string& path);
  void CompareWithFile(const std::string& path);
  void EndComparison();
  void LayOut();
  ScreenView View();
  void PlaceNavigatorOnce();
  void PaintBanner();

  BoardCanvas* canvas_ = nullptr;
  NavigatorView* navigator_ = nullptr;
  OpenFileDialog* openDialog_ = nullptr;
  KeyPreview* keyPreview_ = nullptr;
  std::unique_ptr<BoardPrefetch> prefetch_;
  std::unique_ptr<QtShell> shell_;
  std::unique_ptr<Viewer> viewer_;
  // A window of its own, not a child: the menu bar's access keys stay this window's, and
  // the load's enabling of every control leaves the lists' controls alone. It goes before
  // the viewer it shows.
  std::unique_ptr<ListsWindow> lists_;
  std::unique_ptr<Comparison> comparison_;  // drawn over the board while it is set
  std::string boardPath_;                   // the file of the board shown
  std::unique_ptr<WindowManagerClose> wmClose_;
  CoreGate gate_;
  HostActions actions_;  // for the commands of the table that need the window
  bool activationPending_ = false;
  bool layoutPending_ = false;
  bool shown_ = false;
  bool closing_ = false;      // a board read under way is abandoned
  double navigatorLeft_ = 0;  // twips; the design left until the first layout
};

}  // namespace orvane
