#pragma once
// A close of the main window from the window manager while a modal window is open. The
// toolkit drops such a close, as the modal window blocks the main one; but closing the
// main window in any way ends the program, so the X11 message is caught on its way in and
// the window is closed as File > Exit closes it.

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace orvane {

class WindowManagerClose : public QAbstractNativeEventFilter {
 public:
  // The atoms WM_PROTOCOLS and WM_DELETE_WINDOW of the display; 0 where there is none.
  struct Atoms {
    uint32_t protocols = 0;
    uint32_t deleteWindow = 0;
  };

  // Watches window for the close message, with the atoms of the X11 display the program
  // runs on (none on another platform: then it never acts).
  WindowManagerClose(QWidget& window, std::function<void()> close);
  WindowManagerClose(QWidget& window, std::function<void()> close, Atoms atoms);

  static Atoms DisplayAtoms();

  // Calls close for a WM_DELETE_WINDOW message to the window while a modal window blocks
  // it; lets every event through to the toolkit.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> close_;
  Atoms atoms_;
};

}  // namespace orvane
