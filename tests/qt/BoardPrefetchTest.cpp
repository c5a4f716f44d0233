// Reading the command line's board ahead: its tables go to the load of that path once.

#include "qt/BoardPrefetch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

// The tables must give the same board as reading the source directly, and may be taken only once.
TEST(BoardPrefetch, HandsTheTablesToTheLoadOfThatPathOnce) {
  TempDir dir;
  const std::string path = WriteBoard(dir, SmallBoard());
  BoardPrefetch prefetch;
  prefetch.Start(path, DefaultReaderPath());
  // Asking for another path yields nothing and does not use up the tables, as the next call still
  // gets them.
  EXPECT_FALSE(prefetch.Take(path + "x", nullptr));
  std::optional<Result<BoardFile>> file = prefetch.Take(path, [] {});
  ASSERT_TRUE(file);
  // There are two levels to check: the optional tells whether anything was read ahead for the
  // path, the result inside whether that reading succeeded.
  ASSERT_TRUE(*file) << file->error().message;
  const ReadSettings settings{8895, 6135};
  const BoardReading read = (*file)->Read(path, settings);
  const BoardReading expected = ReadBoard(SmallBoard(), path, settings);
  ASSERT_TRUE(read.board) << read.board.error().message;
  EXPECT_EQ(read.board->board.TopPins.size(), expected.board->board.TopPins.size());
  EXPECT_EQ(read.board->board.Outline.size(), expected.board->board.Outline.size());
  EXPECT_FALSE(prefetch.Take(path, nullptr));  // a later load reads the file itself
}

// A missing file and an empty path give an empty optional, not a result holding an error.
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
  // The block below closes the stream at its end, so the text is in the file before Start reads
  // it.
  const std::string path = dir.File("not a board.ovd");
  { std::ofstream(path) << "plain text, not a database"; }
  BoardPrefetch prefetch;
  prefetch.Start(path, DefaultReaderPath());
  std::optional<Result<BoardFile>> file = prefetch.Take(path, nullptr);
  ASSERT_TRUE(file);
  // The optional is filled but its result holds an error, which sets a failed reading apart from
  // none at all.
  EXPECT_FALSE(*file);
}

}  // namespace
}  // namespace orvane::test
