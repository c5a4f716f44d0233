#pragma once
// An application event filter that drops what the user types, clicks and drops.

#include <QEvent>
#include <QObject>

namespace orvane {

// While installed on the application, drops what the user types, clicks and drops, so
// that a long wait can run every other event (repaints, resizes, the window's close)
// without starting a command inside the one that waits, and so that nothing the user did
// before the main window closed starts a command after it.
class InputHold : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Shortcut: return true;
      default: return event->isInputEvent() || QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace orvane
