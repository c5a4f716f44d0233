// The real reader in its sandbox: once it has read its file it may not open a file, make a
// network socket or start a program. Its hidden flag --make-forbidden-call makes one such
// call in the sandbox, as a parser taken over by a damaged file might.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

const char* const kForbidden =
    "the file could not be read: the board reader tried to do what its sandbox forbids and was "
    "stopped (the file may be damaged)";

ReaderOptions Making(const std::string& call) {
  ReaderOptions options;
  options.readerArguments = {"--make-forbidden-call=" + call};
  return options;
}

// Each forbidden call ends the reader, on a good board and on a file it cannot read alike:
// the sandbox holds from the moment the file has been read.
TEST(ReaderSandbox, AForbiddenCallEndsTheReaderWithAClearError) {
  test::TempDir dir;
  const std::string good = test::WriteBoard(dir, test::SmallBoard());
  const std::string empty = dir.File("empty.ovd");
  std::ofstream{empty};
  for (const char* call : {"open", "socket", "execute"}) {
    for (const std::string& path : {good, empty}) {
      SCOPED_TRACE(std::string(call) + " " + path);
      Result<Tables> got = ReadBoardFile(path, Making(call));
      ASSERT_FALSE(got.ok());
      EXPECT_EQ(got.error().message, kForbidden);
    }
  }
}

// Without the call the same reader reads the same board in its sandbox; a flag it does not
// know is a usage error, not a way around the sandbox.
TEST(ReaderSandbox, TheBoardReadsInTheSandboxWithoutTheCall) {
  test::TempDir dir;
  const std::string good = test::WriteBoard(dir, test::SmallBoard());
  Result<Tables> got = ReadBoardFile(good, ReaderOptions{});
  ASSERT_TRUE(got.ok()) << got.error().message;
  EXPECT_EQ(got->size(), 3u);
  Result<Tables> unknown = ReadBoardFile(good, Making("unlink"));
  ASSERT_FALSE(unknown.ok());
  EXPECT_EQ(unknown.error().message,
            "the file could not be read: the board reader ended with exit status 2");
}

}  // namespace
}  // namespace orvane
