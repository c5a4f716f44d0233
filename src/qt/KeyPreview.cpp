#include "qt/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "commands/Commands.h"

namespace orvane {

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Letters and digits share their codes with Qt's (the capital letter for either case).
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9 && !keypad) return qtKey;
  switch (qtKey) {
    case Qt::Key_Escape: return vk::kEscape;
    case Qt::Key_Space: return vk::kSpace;
    case Qt::Key_Left: return vk::kLeft;
    case Qt::Key_Up: return vk::kUp;
    case Qt::Key_Right: return vk::kRight;
    case Qt::Key_Down: return vk::kDown;
    case Qt::Key_F3: return vk::kF3;
    case Qt::Key_PageUp: return vk::kPageUp;
    case Qt::Key_PageDown: return vk::kPageDown;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return keypad ? 0 : vk::kEquals;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return keypad ? 0 : vk::kMinus;
    default: return 0;
  }
}

KeyPreview::KeyPreview(QWidget& window, std::function<void(int)> onKeyDown)
    : QObject(&window), window_(window), onKeyDown_(std::move(onKeyDown)) {
  qApp->installEventFilter(this);
}

// A key press that the focused control ignores travels on to its parents, passing the
// application's filter each time; only its first delivery counts.
bool KeyPreview::IsFirstReceiver(const QObject* watched) const {
  if (!watched->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(watched);
  if (widget->window() != &window_) return false;
  const QWidget* focus = window_.focusWidget();
  return focus != nullptr ? widget == focus : widget == &window_;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && claimsShortcut && IsFirstReceiver(watched)) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (claimsShortcut(VirtualKeyCode(key.key(), key.modifiers()))) event->accept();
    return false;
  }
  if (event->type() != QEvent::KeyPress || !IsFirstReceiver(watched)) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int code = VirtualKeyCode(key.key(), key.modifiers());
  if (code != 0) onKeyDown_(code);
  return false;
}

}  // namespace orvane
