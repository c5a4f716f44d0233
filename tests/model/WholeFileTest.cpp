// Reading a whole input file: plain files only, within their limit, each refusal naming
// the file and why, before any byte is read from a device or a pipe.

#include "model/WholeFile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>

#include "platform/Paths.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

TEST(ReadPlainFile, GivesAPlainFileWhole) {
  test::TempDir dir;
  const std::string path = dir.File("a.csv");
  std::ofstream(path, std::ios::binary) << std::string(200000, 'x') << "\n";
  const auto bytes = ReadPlainFile(path);
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  EXPECT_EQ(bytes->size(), 200001u);
  std::ofstream(dir.File("empty.csv"), std::ios::binary);
  EXPECT_EQ(*ReadPlainFile(dir.File("empty.csv")), "");
}

// A name outside ASCII is the same file for the writer, the reader and the system (on
// Windows none of them may take it in the ANSI code page).
TEST(WholeFile, ANameOutsideAsciiIsWrittenAndReadBack) {
  test::TempDir dir;
  const std::string path = dir.File("b\xc3\xa9d \xe2\x82\xac\xf0\x9f\x94\xa9.csv");
  EXPECT_EQ(WriteWholeFile(path, "a,b\n"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::PathOf(path)));
  const auto bytes = ReadPlainFile(path);
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  EXPECT_EQ(*bytes, "a,b\n");
}

#ifndef _WIN32  // pipes and devices by their POSIX names
TEST(ReadPlainFile, RefusesWhatIsNotAPlainFileOfASaneSize) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder"));
  std::ofstream(dir.File("big.csv"), std::ios::binary) << std::string(1001, 'x');
  struct Case {
    std::string path;
    uint64_t limit;
    std::string why;
  };
  const Case cases[] = {
      {"/dev/zero", kMaxInputFileBytes, "it is a device, not a plain file"},
      {dir.File("pipe"), kMaxInputFileBytes, "it is a pipe, not a plain file"},
      {dir.File("folder"), kMaxInputFileBytes, "it is a folder, not a file"},
      {dir.File("big.csv"), 1000, "it is larger than 1000 bytes"},
      {dir.File("missing.csv"), kMaxInputFileBytes, "No such file or directory"},
  };
  for (const Case& c : cases) {
    const auto bytes = ReadPlainFile(c.path, c.limit);
    ASSERT_FALSE(bytes.ok()) << c.path;
    EXPECT_EQ(bytes.error().message, "cannot read " + c.path + ": " + c.why);
  }
}
#endif

}  // namespace
}  // namespace orvane
