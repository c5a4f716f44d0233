// The test main of test programs that use Qt widgets: one QApplication for all tests,
// on the offscreen platform unless another is asked for, and a watchdog that fails a test
// which leaves a modal window open for seconds.

#include <gtest/gtest.h>

#include <QApplication>

#include "support/ModalWatchdog.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  orvane::test::ModalWatchdog watchdog(5000);
  return RUN_ALL_TESTS();
}
