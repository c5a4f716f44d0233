#pragma once
// Closes a modal window that stays open longer than a test could mean it to, and fails the
// running test with what the window said: a test that waits on a box nobody answers (say,
// the message of a board that failed to load) fails within seconds instead of hanging.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>

namespace orvane::test {

class ModalWatchdog : public QObject {
 public:
  explicit ModalWatchdog(int limitMs, QObject* parent = nullptr);

  // The title and every text a window shows, one line: what a failure report quotes.
  static std::string Describe(const QWidget& window);

 private:
  void Check();

  int limitMs_;
  QTimer timer_;
  QPointer<QWidget> watched_;
  QElapsedTimer since_;
};

}  // namespace orvane::test
