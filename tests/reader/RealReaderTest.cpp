// The real orvane-reader on board files written by our Jet writer, good and bad.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "reader/BoardFileReader.h"
#include "reader/JetFileCheck.h"
#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const Table* Find(const Tables& tables, const std::string& name) {
  for (const Table& t : tables)
    if (t.name == name) return &t;
  return nullptr;
}

void ExpectReadBack(const Tables& written, const Tables& read) {
  EXPECT_EQ(read.size(), written.size());
  for (const Table& want : written) {
    const Table* got = Find(read, want.name);
    ASSERT_NE(got, nullptr) << want.name;
    ASSERT_EQ(got->columns.size(), want.columns.size()) << want.name;
    for (size_t c = 0; c < want.columns.size(); ++c) {
      EXPECT_EQ(got->columns[c].name, want.columns[c].name);
      EXPECT_EQ(got->columns[c].type, want.columns[c].type) << want.columns[c].name;
    }
    EXPECT_EQ(got->rows, want.rows) << want.name;
  }
}

TEST(RealReader, TablesOfOurWriterReadBackExactly) {
  test::TempDir dir;
  Tables board = test::SmallBoard();
  // Doubles that need all 17 digits, a NULL beside an empty text, text beyond Latin-1.
  board[0].rows.push_back({0.1 + 0.2, -1.0 / 3.0, Null{}});
  board[1].rows.push_back({1e-300, 12345.678901234567, 4.0, std::string("Ω1"), std::string("Q7"),
                           1.0, Null{}, std::string("(T)")});
  board[1].rows.push_back(
      {5.0, 6.0, 5.0, std::string(), std::string("Q7"), 2.0, std::string(), std::string("(B)")});
  Result<Tables> got = ReadBoardFile(test::WriteBoard(dir, board), ReaderOptions{});
  ASSERT_TRUE(got.ok()) << got.error().message;
  ExpectReadBack(board, *got);
}

// A board of many data pages: the stream spans many reads of the pipe, and its pins are
// read in several runs on the reader's threads, in its sandbox.
TEST(RealReader, ALargeBoardReadsBackExactly) {
  test::TempDir dir;
  std::vector<test::PinRow> pins;
  for (int i = 0; i < 20000; ++i)
    pins.push_back({i * 0.1, -i / 7.0, double(i % 300), std::to_string(i % 300),
                    "U" + std::to_string(i / 300), double(i % 3), "NET" + std::to_string(i % 997),
                    i % 2 ? "(T)" : "(B)"});
  Tables board = test::SmallBoard();
  board[1] = test::PinTable(pins);
  Result<Tables> got = ReadBoardFile(test::WriteBoard(dir, board), ReaderOptions{});
  ASSERT_TRUE(got.ok()) << got.error().message;
  ExpectReadBack(board, *got);
}

// libmdb prints its debugging output to standard output when MDBOPTS asks for it; the
// reader keeps its stream apart from that even when run by hand with the variable set.
TEST(RealReader, StreamStaysCleanWhenLibmdbPrints) {
  test::TempDir dir;
  Tables board = test::SmallBoard();
  std::string path = test::WriteBoard(dir, board);
  setenv("MDBOPTS", "debug_all", 1);
  const test::ToolOutcome run =
      test::RunShellCommand(DefaultReaderPath() + " " + test::ShellQuoted(path));
  unsetenv("MDBOPTS");
  EXPECT_EQ(run.exitCode, 0);
  Result<Tables> got = DecodeReaderStream(run.out);
  ASSERT_TRUE(got.ok()) << got.error().message;
  ExpectReadBack(board, *got);
}

std::string JetHeader() {
  std::string h("\x00\x01\x00\x00Standard Jet DB\x00\x01", 0x15);
  return h;
}

TEST(RealReader, BadFilesGiveClearErrors) {
  test::TempDir dir;
  std::string good = Contents(test::WriteBoard(dir, test::SmallBoard()));
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;  // "" when any clear error will do
  };
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"one byte", std::string(1, '\0'), "the file is too short to be a board file (1 byte)"},
      {"zeros", std::string(65536, '\0'), "does not start like a Jet database"},
      {"text", "layout,pin,Nail\n1,2,3\n", "does not start like a Jet database"},
      {"png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(4000, '\x11'),
       "does not start like a Jet database"},
      {"part page", JetHeader() + std::string(3 * 4096 + 100 - 0x15, '\0'),
       "is not a whole number of 4096-byte pages"},
      {"cut mid page", good.substr(0, good.size() - 1000), "is not a whole number"},
      {"cut at half", good.substr(0, good.size() / 2 / 4096 * 4096), ""},
  };
  for (const Case& c : cases) {
    std::string path = dir.File(std::string(c.name) + ".ovd");
    Put(path, c.bytes);
    Result<Tables> got = ReadBoardFile(path, ReaderOptions{});
    ASSERT_FALSE(got.ok()) << c.name;
    EXPECT_FALSE(got.error().message.empty()) << c.name;
    EXPECT_NE(got.error().message.find(c.says), std::string::npos)
        << c.name << ": " << got.error().message;
  }
}

// A file larger than any board is refused before it is read into memory: by the viewer
// before a reader starts, and by the reader itself when run on it.
TEST(RealReader, AFileTooLargeToBeABoardIsRefusedUnread) {
  test::TempDir dir;
  const std::string path = dir.File("huge.ovd");
  Put(path, JetHeader());
  std::filesystem::resize_file(path, kMaxBoardFileBytes + 4096);  // sparse: takes no room
  const std::string says =
      "the file is too large to be a board file (2147487744 bytes; at most 2147483648 bytes)";
  Result<Tables> got = ReadBoardFile(path, ReaderOptions{});
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message, says);
  const test::ToolOutcome run =
      test::RunShellCommand(DefaultReaderPath() + " " + test::ShellQuoted(path));
  EXPECT_EQ(run.exitCode, 0);
  Result<Tables> fromReader = DecodeReaderStream(run.out);
  ASSERT_FALSE(fromReader.ok());
  EXPECT_EQ(fromReader.error().message, says);
}

TEST(RealReader, ReadingLeavesTheFileUntouched) {
  test::TempDir dir;
  std::string path = test::WriteBoard(dir, test::SmallBoard());
  // An old modification time, so that any write would show.
  timespec old[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  std::string before = Contents(path);
  EXPECT_TRUE(ReadBoardFile(path, ReaderOptions{}).ok());
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1'000'000'000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 0);
  EXPECT_EQ(Contents(path), before);
}

}  // namespace
}  // namespace orvane
