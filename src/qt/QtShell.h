#pragma once
// The Shell of the main window: Qt's message box, input box and dialogs, the status bar,
// captions, the navigator, the busy pointer and the window's controls, found by their
// object names in the main window.

#include <QPointer>
#include <optional>

#include "find/BoardNames.h"
#include "model/Shell.h"
#include "qt/SuggestionPopup.h"

class QAction;
class QCheckBox;
class QLabel;
class QMainWindow;
class QWidget;

namespace orvane {

class BoardCanvas;
class NailDetailWindow;

class QtShell : public Shell {
 public:
  // form: the main window Form1, with its controls and menu entries already built.
  explicit QtShell(QMainWindow& form);
  ~QtShell() override;

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  std::string FindInputBox(const std::string& prompt, const std::string& title,
                           NameList list) override;
  std::array<std::string, 3> FindDialog(const FindDialogRequest& request) override;
  void ShowNailDetail(const NailDetail& detail) override;
  void SetBusyPointer(bool busy) override;
  void SetStatusText(const std::string& text) override;
  void SetPositionText(const std::string& text) override;
  std::string PositionText() const;
  void SetWindowCaption(const std::string& text) override;
  void SetSideCaption(const std::string& text) override;
  bool NavigatorVisible() const;
  void SetNavigatorVisible(bool visible) override;
  void EnableAllControls() override;
  bool CommandsEnabled() const;
  void FocusCanvas() override;
  void KeepResponsive() override;

  // What the status bar and the two check boxes show: the window's mirror of the core's
  // controls, read by tests.
  std::string StatusText() const;
  bool ShowPartNames() const;
  bool RightMouseEnabled() const;

  // Whether the busy pointer is set.
  bool BusyPointer() const { return busy_; }

  // The board whose names the find fields suggest: the viewer's, which every load
  // replaces in place.
  void SuggestNamesOf(const Board& board) { board_ = &board; }

 private:
  // Lets the canvas and navigator show what was drawn before a modal window takes over.
  void ShowDrawing();
  // What a field asking for names of list suggests; nothing without a board.
  SuggestionSource Suggestions(NameList list);

  QMainWindow& form_;
  BoardCanvas* canvas_;
  QWidget* navigator_;
  QLabel* status_;
  QLabel* position_;
  QLabel* side_;
  QCheckBox* showPartName_;
  QCheckBox* enableRightMouse_;
  QAction* turn_;
  QPointer<NailDetailWindow> nailDetail_;
  const Board* board_ = nullptr;
  std::optional<BoardNames> names_;  // of board_, made at the first find after a load
  bool busy_ = false;
};

}  // namespace orvane
