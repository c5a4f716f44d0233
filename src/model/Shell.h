#pragma once
// What the main window and its toolkit do for the core. The Qt main window implements it;
// ovdtool implements it too, answering prompts from its command line; tests use a double.

#include <array>
#include <string>
#include <vector>

namespace orvane {

enum class MessageIcon { None, Critical };

// The board names a find field suggests while the user types. PartsAndPins: part names,
// and after a "." the pins of that part.
enum class NameList { None, PartsAndPins, Nails, Nets };

// What a find command puts into the three-field find dialog before showing it.
struct FindDialogRequest {
  std::string caption;                // window caption
  std::string example;                // lblEg
  std::array<std::string, 3> fields;  // Text1..Text3 as prefilled
  NameList names = NameList::None;    // what the three fields suggest
};

// The contents of the nail detail window.
struct NailDetail {
  std::string nailLabel;           // labNail
  std::string netLabel;            // labNet
  std::vector<std::string> items;  // lstDetail, in order
  std::string position;            // labPosition: where the nail stands, with its unit
};

class Shell {
 public:
  virtual ~Shell() = default;

  // A modal message box captioned "Orvane" with an OK button.
  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;

  // A one-line input box; returns the typed text, or "" when cancelled.
  virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;

  // The input box of a find: InputBox, suggesting the board's names of list while the user
  // types, where the shell can.
  virtual std::string FindInputBox(const std::string& prompt, const std::string& title,
                                   NameList list) {
    (void)list;
    return InputBox(prompt, title);
  }

  // Shows a fresh find dialog modally and returns Text1..Text3 as they stand when it is
  // hidden; three empty texts when it was closed from its title bar.
  virtual std::array<std::string, 3> FindDialog(const FindDialogRequest& request) = 0;

  // Shows the one nail detail window modally with these contents; returns when closed.
  virtual void ShowNailDetail(const NailDetail& detail) = 0;

  // The busy (hourglass) or default pointer over every window of the program.
  virtual void SetBusyPointer(bool busy) = 0;

  // The text of the status bar's first panel (the core holds it: Controls::StatusText).
  virtual void SetStatusText(const std::string& text) = 0;

  // The status bar's panel beside the readout: the pointer's position and the mode.
  virtual void SetPositionText(const std::string& text) { (void)text; }

  // The main window's caption and the side label lblTB.
  virtual void SetWindowCaption(const std::string& text) = 0;
  virtual void SetSideCaption(const std::string& text) = 0;

  // The navigator picNavigate.
  virtual void SetNavigatorVisible(bool visible) = 0;

  // Enables every control and menu entry of the main window (after a successful load).
  virtual void EnableAllControls() = 0;

  // Gives the keyboard focus to the canvas Picture1.
  virtual void FocusCanvas() = 0;

  // Called now and then during a long wait (the board reader) so that the window still
  // repaints. It must not run user input.
  virtual void KeepResponsive() {}
};

}  // namespace orvane
