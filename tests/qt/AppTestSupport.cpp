/*
 * Drives real windows for the tests by waiting until the window system has made them active, since
 * keys and activation handling depend on that. The event queue is emptied before a window is
 * handed back, so work queued by showing it is done.
 */
#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

namespace orvane::test {

std::unique_ptr<MainWindow> ShowWindow(const std::string& commandFile) {
  auto form = std::make_unique<MainWindow>(commandFile);
  form->ShowMaximized();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QApplication::processEvents();
  return form;
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

// Call this before opening the dialog: the zero timer fires inside the dialog's own event loop. A
// script that leaves the dialog open fails the test, and close then ends it so that the loop does
// not block the run.
void PlayOnNextDialog(std::function<void(QDialog&)> script, std::function<void(QDialog&)> close) {
  QTimer::singleShot(0, [script = std::move(script), close = std::move(close)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return ADD_FAILURE() << "no modal dialog";
    EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    script(*dialog);
    if (!dialog->isVisible()) return;
    ADD_FAILURE() << "the script left the dialog open";
    close(*dialog);
  });
}

void Reactivate(QWidget& form) {
  QWidget other;
  other.show();
  other.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  other.hide();
  form.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  QApplication::processEvents();
}

}  // namespace orvane::test
