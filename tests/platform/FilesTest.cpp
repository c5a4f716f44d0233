#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/BoardFiles.h"

namespace orvane::platform {
namespace {

// What is not a regular file is refused at once: a FIFO in place of a board file must not
// make the open wait for a writer.
TEST(ReadOnlyFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir.File("fifo.ovd");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* says;
  };
  const Case cases[] = {
      {fifo, "the file is not a regular file"},
      {dir.path().string(), "the file is not a regular file"},
      {dir.File("missing.ovd"), "the file cannot be opened: No such file or directory"},
  };
  for (const Case& c : cases) {
    Result<ReadOnlyFile> file = ReadOnlyFile::Open(c.path);
    ASSERT_FALSE(file.ok()) << c.path;
    EXPECT_EQ(file.error().message, c.says);
    Result<uint64_t> size = FileSize(c.path);
    ASSERT_FALSE(size.ok());
    EXPECT_EQ(size.error().message, c.says);
  }
}

// Its size is the one it had when opened; reads stop where the file ends, so that a file
// cut short meanwhile reads as cut short.
TEST(ReadOnlyFile, ReadsWhatTheFileHolds) {
  test::TempDir dir;
  const std::string path = dir.File("board.ovd");
  std::ofstream(path, std::ios::binary) << "0123456789";
  Result<ReadOnlyFile> file = ReadOnlyFile::Open(path);
  ASSERT_TRUE(file.ok()) << file.error().message;
  EXPECT_EQ(file->Size(), 10u);
  EXPECT_EQ(*file->ReadAt(2, 3), "234");
  EXPECT_EQ(*file->ReadAt(8, 5), "89");
  EXPECT_EQ(*file->ReadAt(20, 5), "");
  std::filesystem::resize_file(path, 4);
  EXPECT_EQ(*file->ReadWhole(), "0123");
  EXPECT_EQ(*FileSize(path), 4u);
}

}  // namespace
}  // namespace orvane::platform
