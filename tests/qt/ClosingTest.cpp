// Closing the main window while a board is still being read ends the read at once: its
// reader process is stopped, and the window's event loop returns without the board.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <fstream>

#include "qt/BoardPrefetch.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

// Half the reader's time limit for a small file (10 s): a read that is not abandoned runs
// into the limit instead.
std::chrono::seconds WellWithinTheReadersLimit() {
  return std::chrono::seconds(static_cast<int>(ScaledReaderLimits(0).timeoutSeconds / 2));
}

// A file the fake reader answers by sleeping until it is stopped.
std::string NeverEndingBoard(const TempDir& dir) {
  const std::string path = dir.File("endless.ovd");
  std::ofstream(path) << "sleep\n";
  return path;
}

TEST(Closing, ABoardStillBeingReadIsAbandoned) {
  TempDir dir;
  const std::string path = NeverEndingBoard(dir);
  auto prefetch = std::make_unique<BoardPrefetch>();
  prefetch->Start(path, ORVANE_FAKE_READER);
  auto form = std::make_unique<MainWindow>(path, std::move(prefetch));
  form->ShowMaximized();
  // The first activation waits for the read ahead; the window closes meanwhile.
  auto closed = std::chrono::steady_clock::now();
  QTimer::singleShot(300, form.get(), [&] {
    closed = std::chrono::steady_clock::now();
    form->close();
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - closed, WellWithinTheReadersLimit());
  EXPECT_FALSE(form->GetShell().CommandsEnabled());
  form.reset();  // stops the reader and returns
}

TEST(Closing, DestroyingAPrefetchStopsItsReader) {
  TempDir dir;
  const std::string path = NeverEndingBoard(dir);
  const auto start = std::chrono::steady_clock::now();
  {
    BoardPrefetch prefetch;
    prefetch.Start(path, ORVANE_FAKE_READER);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, WellWithinTheReadersLimit());
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // and reaped: no child remains
}

}  // namespace
}  // namespace orvane::test
