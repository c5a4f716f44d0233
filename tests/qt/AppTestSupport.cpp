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
