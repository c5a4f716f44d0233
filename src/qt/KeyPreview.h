#pragma once
// The main window's key preview: every key press meant for the window (for its focused
// control, or for the window itself when no control has the focus) reaches the window's
// key handler first, as a virtual-key code, and then goes on to the control as usual.

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace orvane {

// The virtual-key code of a key: arrows, Page Up and Down, Space, letters (either case),
// digits, F3, Esc, "=" and "+" of the main keyboard (187) and its "-" and "_" (189); 0 for
// any other key, the keypad's plus and minus included.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

class KeyPreview : public QObject {
 public:
  // Watches the application's key presses for window and passes each one's code (when it
  // has one) to onKeyDown. The key is never consumed.
  KeyPreview(QWidget& window, std::function<void(int)> onKeyDown);

  // Whether the key handler wants a key that a menu entry's shortcut would take (Esc of
  // Compare off while measuring): the key then comes as a key press instead.
  std::function<bool(int)> claimsShortcut;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsFirstReceiver(const QObject* watched) const;

  QWidget& window_;
  std::function<void(int)> onKeyDown_;
};

}  // namespace orvane
