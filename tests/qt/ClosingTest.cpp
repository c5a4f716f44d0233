// Closing the main window while a board is still being read ends the read at once: its
// reader process is stopped, and the window's event loop returns without the board.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <fstream>

#include "qt/BoardPrefetch.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "qt/WindowManagerClose.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define ORVANE_TEST_XCB 1
#endif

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

#if ORVANE_TEST_XCB
// The window manager's close message for a window, as the X server hands it on.
xcb_client_message_event_t CloseMessage(uint32_t window, uint32_t type, uint32_t what) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  message.data.data32[0] = what;
  return message;
}

// The toolkit drops a close of a window a modal window blocks; the filter closes it, and
// leaves every other message (and every close without a modal window) to the toolkit.
TEST(Closing, TheWindowManagersCloseBehindAModalWindowClosesTheMainWindow) {
  QWidget window;
  window.show();
  const auto id = static_cast<uint32_t>(window.winId());
  int closes = 0;
  WindowManagerClose filter(window, [&] { ++closes; }, {7, 8});
  const auto send = [&](xcb_client_message_event_t message, const char* type) {
    qintptr result = 0;
    EXPECT_FALSE(filter.nativeEventFilter(type, &message, &result));
  };
  send(CloseMessage(id, 7, 8), "xcb_generic_event_t");
  EXPECT_EQ(closes, 0) << "without a modal window the toolkit closes it";
  QDialog modal(&window);
  modal.setModal(true);
  modal.show();
  ASSERT_NE(QApplication::activeModalWidget(), nullptr);
  send(CloseMessage(id + 1, 7, 8), "xcb_generic_event_t");  // another window
  send(CloseMessage(id, 7, 9), "xcb_generic_event_t");      // another protocol
  send(CloseMessage(id, 7, 8), "windows_generic_MSG");      // another platform
  EXPECT_EQ(closes, 0);
  send(CloseMessage(id, 7, 8), "xcb_generic_event_t");
  EXPECT_EQ(closes, 1);
}
#endif

}  // namespace
}  // namespace orvane::test
