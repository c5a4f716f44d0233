// Bad board files through the real LoadBoard and the real reader process: each fails with
// one clear message naming its cause, within the reader's limits, leaves the board shown
// before it as it was and leaves the file untouched.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "badfiles/BadBoards.h"
#include "badfiles/ReaderRig.h"
#include "commands/LoadBoard.h"
#include "support/BoardFiles.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane {
namespace {

using test::ReaderRig;
using test::Shown;

using Clock = std::chrono::steady_clock;

std::string Contents(const std::string& path) {
  std::ifstream in(platform::PathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BadFiles, EachFailsWithItsCauseAndChangesNothing) {
  test::TempDir dir;
  ReaderRig rig;
  ASSERT_TRUE(LoadBoard(rig.v, test::WriteBoard(dir, test::SmallBoard())).loaded);
  const auto before = Shown(rig.v, rig.shell);
  for (const test::BadBoard& bad : test::BadBoards()) {
    SCOPED_TRACE(bad.name);
    const std::string path = dir.File(bad.name + ".ovd");
    std::ofstream(platform::PathOf(path), std::ios::binary) << bad.bytes;
    // Set well back, so that a write now would show.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    std::filesystem::last_write_time(platform::PathOf(path), old);
    rig.Limit(bad.limits);
    rig.shell.messages.clear();

    const auto start = Clock::now();
    const LoadResult result = LoadBoard(rig.v, path);
    const std::chrono::duration<double> took = Clock::now() - start;

    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.error.rfind("Can't load the board file " + path + ": ", 0), 0u)
        << result.error;
    EXPECT_NE(result.error.find(bad.says), std::string::npos) << result.error;
    ASSERT_EQ(rig.shell.messages.size(), 1u);
    EXPECT_EQ(rig.shell.messages[0].text, result.error);
    EXPECT_EQ(rig.shell.messages[0].icon, MessageIcon::Critical);
    const double limit = bad.limits.timeoutSeconds > 0
                             ? bad.limits.timeoutSeconds
                             : ScaledReaderLimits(bad.bytes.size()).timeoutSeconds;
    EXPECT_LT(took.count(), limit + 1);
    EXPECT_EQ(Shown(rig.v, rig.shell), before);
    EXPECT_EQ(Contents(path), bad.bytes);
    // To the file system's precision, which Windows keeps in 100 ns.
    const auto after = std::filesystem::last_write_time(platform::PathOf(path));
    EXPECT_LT(after > old ? after - old : old - after, std::chrono::seconds(2));
  }
}

// The good files the bad ones are made from load whole: a board of many data pages,
// every page of which its map names, and one with a memo on a long-value page.
TEST(BadFiles, TheGoodFilesTheyAreMadeFromLoad) {
  test::TempDir dir;
  ReaderRig rig;
  LoadResult result = LoadBoard(rig.v, test::WriteBoard(dir, test::ManyNailBoard()));
  ASSERT_TRUE(result.loaded) << result.error;
  EXPECT_EQ(rig.v.board.TopNails.size() + rig.v.board.BottomNails.size(), 1204u);
  const std::string memo = dir.File("memo.ovd");
  std::ofstream(memo, std::ios::binary) << test::MemoBoard();
  result = LoadBoard(rig.v, memo);
  ASSERT_TRUE(result.loaded) << result.error;
  EXPECT_EQ(rig.v.board.TopNails.at(0).Type, "Signal");
}

// A reader that a damaged file turned to something its sandbox forbids is ended there; the
// load says the file could not be read and keeps the board shown. (The reader's hidden flag
// makes the forbidden call.)
TEST(BadFiles, AReaderEndedByItsSandboxFailsTheLoadClearly) {
#ifdef _WIN32
  GTEST_SKIP() << "on Windows a call the sandbox refuses fails; it does not end the reader";
#endif
  test::TempDir dir;
  ReaderRig rig;
  const std::string path = test::WriteBoard(dir, test::SmallBoard());
  ASSERT_TRUE(LoadBoard(rig.v, path).loaded);
  const auto before = Shown(rig.v, rig.shell);
  rig.shell.messages.clear();
  rig.options.readerArguments = {"--make-forbidden-call=socket"};
  const LoadResult result = LoadBoard(rig.v, path);
  EXPECT_FALSE(result.loaded);
  EXPECT_EQ(result.error, "Can't load the board file " + path +
                              ": the file could not be read: the board reader tried to do what "
                              "its sandbox forbids and was stopped (the file may be damaged)");
  ASSERT_EQ(rig.shell.messages.size(), 1u);
  EXPECT_EQ(rig.shell.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(Shown(rig.v, rig.shell), before);
}

// Leftovers in parts of the file that a board does not use never stop its load.
TEST(BadFiles, HarmlessOdditiesLoadTheBoardTheyHold) {
  test::TempDir dir;
  for (const test::BadBoard& odd : test::HarmlessOddities()) {
    SCOPED_TRACE(odd.name);
    // The plain board first, under the same name, as the caption shows it.
    ReaderRig plain;
    const std::string path = test::WriteBoard(dir, test::SmallBoard(), odd.name + ".ovd");
    ASSERT_TRUE(LoadBoard(plain.v, path).loaded);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << odd.bytes;
    ReaderRig rig;
    rig.Limit(odd.limits);
    const LoadResult result = LoadBoard(rig.v, path);
    ASSERT_TRUE(result.loaded) << result.error;
    EXPECT_TRUE(rig.shell.messages.empty());
    EXPECT_EQ(Shown(rig.v, rig.shell), Shown(plain.v, plain.shell));
  }
}

}  // namespace
}  // namespace orvane
