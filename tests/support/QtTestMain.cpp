// The test main of test programs that use Qt widgets: one QApplication for all tests,
// on the offscreen platform unless another is asked for, and a watchdog that fails a test
// which leaves a modal window open for seconds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "qt/FontFolder.h"
#include "support/ModalWatchdog.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps the file dialog's history and last folder in the user's settings, where a
  // folder another run left could be gone or one that blocks reading: each test program
  // starts from settings of its own.
  QTemporaryDir settings;
  if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  orvane::UseFontsBesideProgram();
  QApplication app(argc, argv);
  orvane::UseOffscreenFontAsOnLinux();
  ::testing::InitGoogleTest(&argc, argv);
  orvane::test::ModalWatchdog watchdog(5000);
  return RUN_ALL_TESTS();
}
