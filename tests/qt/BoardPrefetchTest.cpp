// Reading the command line's board ahead: its tables go to the load of that path once.

#include "qt/BoardPrefetch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

TEST(BoardPrefetch, HandsTheTablesToTheLoadOfThatPathOnce) {
  TempDir dir;
  const std::string path = WriteBoard(dir, SmallBoard());
  BoardPrefetch prefetch;
  prefetch.Start(path, DefaultReaderPath());
  EXPECT_FALSE(prefetch.Take(path + "x", nullptr));
  std::optional<Result<Tables>> tables = prefetch.Take(path, [] {});
  ASSERT_TRUE(tables);
  ASSERT_TRUE(*tables) << tables->error().message;
  EXPECT_EQ((*tables)->size(), 3u);
  EXPECT_FALSE(prefetch.Take(path, nullptr));  // a later load reads the file itself
}

TEST(BoardPrefetch, ReadsNothingForANameOfNoFile) {
  TempDir dir;
  BoardPrefetch prefetch;
  prefetch.Start(dir.File("missing.ovd"), DefaultReaderPath());
  EXPECT_FALSE(prefetch.Take(dir.File("missing.ovd"), nullptr));
  prefetch.Start("", DefaultReaderPath());
  EXPECT_FALSE(prefetch.Take("", nullptr));
}

TEST(BoardPrefetch, AFailedReadIsHandedOnAsItsError) {
  TempDir dir;
  const std::string path = dir.File("not a board.ovd");
  { std::ofstream(path) << "plain text, not a database"; }
  BoardPrefetch prefetch;
  prefetch.Start(path, DefaultReaderPath());
  std::optional<Result<Tables>> tables = prefetch.Take(path, nullptr);
  ASSERT_TRUE(tables);
  EXPECT_FALSE(*tables);
}

}  // namespace
}  // namespace orvane::test
