// The reader process as the viewer sees it, driven through a misbehaving fake reader.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string FakeBoard(const test::TempDir& dir, const std::string& behaviour) {
  std::string path = dir.File(behaviour + ".ovd");
  std::ofstream(path) << behaviour << "\n";
  return path;
}

size_t OpenDescriptorCount() {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

ReaderOptions FakeOptions() {
  ReaderOptions o;
  o.readerPath = ORVANE_FAKE_READER;
  o.timeoutSeconds = 5;
  o.cpuSeconds = 1;
  o.memoryBytes = uint64_t{256} << 20;
  return o;
}

// The rows of the fake's one-table answer as key → values.
std::multimap<std::string, std::string> Answer(const Result<Tables>& got) {
  std::multimap<std::string, std::string> m;
  if (!got.ok() || got->size() != 1) {
    ADD_FAILURE() << (got.ok() ? "not one table" : got.error().message);
    return m;
  }
  for (const auto& row : got->front().rows)
    m.emplace(std::get<std::string>(row[0]),
              row.size() > 1 ? std::get<std::string>(row[1]) : std::string());
  return m;
}

std::string Only(const std::multimap<std::string, std::string>& m, const std::string& key) {
  EXPECT_EQ(m.count(key), 1u) << key;
  auto it = m.find(key);
  return it == m.end() ? "" : it->second;
}

TEST(ReaderProcess, AWellBehavedReaderHandsOverItsTables) {
  test::TempDir dir;
  Result<Tables> got = ReadBoardFile(FakeBoard(dir, "tables"), FakeOptions());
  ASSERT_TRUE(got.ok()) << got.error().message;
  ASSERT_EQ(got->size(), 1u);
  EXPECT_EQ(got->front().name, "layout");
  EXPECT_EQ(got->front().rows, (std::vector<std::vector<Value>>{{1.5, -2.0}}));
}

TEST(ReaderProcess, EveryMisbehaviourIsAClearErrorWithinTheLimits) {
  struct Case {
    const char* behaviour;
    double timeout;
    const char* says;
  };
  const Case cases[] = {
      {"segv", 5,
       "the file is damaged: the board reader stopped with signal 11 (segmentation fault)"},
      {"abort", 5, "stopped with signal 6 (abort), perhaps at its memory limit of 256 MiB"},
      {"forbidden", 5,
       "the file could not be read: the board reader tried to do what its sandbox forbids and "
       "was stopped (the file may be damaged)"},
      {"exit3", 5, "the board reader ended with exit status 3"},
      {"sleep", 0.3, "the board reader did not finish within 0.3 seconds and was stopped"},
      {"lingers", 0.3, "did not finish within 0.3 seconds"},
      {"spin", 20, "used up its 1 second of processor time"},
      {"eat", 20, "memory limit of 256 MiB"},
      {"garbage", 5,
       "the board reader's output is not valid: it does not start with the stream header"},
      {"huge", 5, "the board reader's output is not valid: it holds more rows than its limit"},
      {"noend", 5, "the board reader's output is not valid: it ends without its end marker"},
      {"flood", 5, "the board reader sent more than 1 MiB and was stopped"},
      {"unknown", 5, "the board reader's output is not valid: it is empty"},
  };
  test::TempDir dir;
  size_t descriptors = OpenDescriptorCount();
  for (const Case& c : cases) {
    ReaderOptions options = FakeOptions();
    options.timeoutSeconds = c.timeout;
    options.stream.maxBytes = size_t{1} << 20;
    auto start = std::chrono::steady_clock::now();
    Result<Tables> got = ReadBoardFile(FakeBoard(dir, c.behaviour), options);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(got.ok()) << c.behaviour;
    EXPECT_NE(got.error().message.find(c.says), std::string::npos)
        << c.behaviour << ": " << got.error().message;
    EXPECT_LT(took.count(), c.timeout + 5) << c.behaviour;  // stopped, not left to run
  }
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // every reader reaped
  EXPECT_EQ(errno, ECHILD);
}

// A load decodes the stream as it comes from the pipe: every misbehaviour is the failure it
// is for the stream read whole, and a reader that fails after a table still gives its word.
TEST(ReaderProcess, ALoadReadingAsTheBytesArriveFailsAsTheWholeStreamDoes) {
  const struct {
    const char* behaviour;
    const char* says;
  } cases[] = {
      {"segv", "stopped with signal 11 (segmentation fault)"},
      {"exit3", "the board reader ended with exit status 3"},
      {"garbage", "the board reader's output is not valid: it does not start with the stream"},
      {"huge", "the board reader's output is not valid: it holds more rows than its limit"},
      {"noend", "the board reader's output is not valid: it ends without its end marker"},
      {"flood", "the board reader sent more than 1 MiB and was stopped"},
      {"failsmidway", "page 9 of table pin is damaged"},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    ReaderOptions options = FakeOptions();
    options.stream.maxBytes = size_t{1} << 20;
    const std::string path = FakeBoard(dir, c.behaviour);
    Result<BoardFile> file = ReadBoardFileForLoad(path, options);
    const std::string failure =
        file ? file->Read(path, ReadSettings{9000, 6000}).board.error().message
             : file.error().message;
    EXPECT_NE(failure.find(c.says), std::string::npos) << c.behaviour << ": " << failure;
    const Result<Tables> whole = ReadBoardFile(path, options);
    ASSERT_FALSE(whole.ok());
    EXPECT_NE(whole.error().message.find(c.says), std::string::npos) << c.behaviour;
  }
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ReaderProcess, ReaderIsStoppedWhenKeepResponsiveThrows) {
  test::TempDir dir;
  size_t descriptors = OpenDescriptorCount();
  ReaderOptions options = FakeOptions();
  options.keepResponsive = [] { throw std::runtime_error("stop"); };
  EXPECT_THROW(ReadBoardFile(FakeBoard(dir, "sleep"), options), std::runtime_error);
  EXPECT_THROW(ReadBoardFileForLoad(FakeBoard(dir, "sleep"), options), std::runtime_error);
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ReaderProcess, ReaderRunsWithoutMdbVariablesInTheCLocaleUnderLimits) {
  test::TempDir dir;
  const char* oldLocale = getenv("LC_ALL");
  std::string locale = oldLocale == nullptr ? "" : oldLocale;
  setenv("MDBOPTS", "debug_all", 1);
  setenv("MDB_JET3_CHARSET", "CP1252", 1);
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  setenv("ORVANE_PASSED_ON", "yes", 1);
  std::string board = FakeBoard(dir, "report");
  Result<Tables> got = ReadBoardFile(board, FakeOptions());
  for (const char* name : {"MDBOPTS", "MDB_JET3_CHARSET", "ORVANE_PASSED_ON"}) unsetenv(name);
  if (oldLocale == nullptr)
    unsetenv("LC_ALL");
  else
    setenv("LC_ALL", locale.c_str(), 1);

  auto answer = Answer(got);
  std::set<std::string> env;
  for (auto [it, end] = answer.equal_range("env"); it != end; ++it) env.insert(it->second);
  for (const std::string& e : env) EXPECT_FALSE(e.starts_with("MDB")) << e;
  EXPECT_TRUE(env.count("LC_ALL=C"));
  EXPECT_FALSE(env.count("LC_ALL=de_DE.UTF-8"));
  EXPECT_TRUE(env.count("ORVANE_PASSED_ON=yes"));
  EXPECT_EQ(Only(answer, "locale"), "C");
  EXPECT_EQ(Only(answer, "argc"), "2");
  EXPECT_EQ(Only(answer, "argv1"), board);
  EXPECT_EQ(Only(answer, "stdin"), "/dev/null");
  EXPECT_EQ(Only(answer, "stderr"), "/dev/null");
  std::set<std::string> fds;
  for (auto [it, end] = answer.equal_range("fd"); it != end; ++it) fds.insert(it->second);
  EXPECT_EQ(fds, (std::set<std::string>{"0", "1", "2"}));
  if (ReaderAddressSpaceLimited()) {
    EXPECT_EQ(Only(answer, "as"), std::to_string(uint64_t{256} << 20));
  } else {
    EXPECT_EQ(Only(answer, "as"), "unlimited");
    EXPECT_TRUE(env.count(
        "ASAN_OPTIONS=abort_on_error=1:handle_segv=0:handle_sigbus=0:soft_rss_limit_mb=256"));
  }
  EXPECT_EQ(Only(answer, "cpu"), "1");
  EXPECT_EQ(Only(answer, "core"), "0");
  EXPECT_EQ(Only(answer, "fsize"), "0");
}

TEST(ReaderProcess, ReaderCannotWriteFiles) {
  test::TempDir dir;
  std::string board = FakeBoard(dir, "write");
  auto answer = Answer(ReadBoardFile(board, FakeOptions()));
  EXPECT_EQ(Only(answer, "outcome"), "failed: File too large");
  std::error_code e;
  EXPECT_EQ(fs::file_size(board + ".written", e), 0u);
}

TEST(ReaderProcess, CallsKeepResponsiveWhileItWaits) {
  test::TempDir dir;
  ReaderOptions options = FakeOptions();
  options.timeoutSeconds = 0.4;
  int calls = 0;
  options.keepResponsive = [&] { ++calls; };
  EXPECT_FALSE(ReadBoardFile(FakeBoard(dir, "sleep"), options).ok());
  EXPECT_GE(calls, 5);  // about one per 20 ms
}

TEST(ReaderProcess, MissingReaderOrFileIsAClearError) {
  test::TempDir dir;
  ReaderOptions options = FakeOptions();
  options.readerPath = dir.File("no-such-reader");
  Result<Tables> noReader = ReadBoardFile(FakeBoard(dir, "tables"), options);
  ASSERT_FALSE(noReader.ok());
  EXPECT_EQ(noReader.error().message, "the board reader " + options.readerPath +
                                          " cannot be started: No such file or directory");
  Result<Tables> noFile = ReadBoardFile(dir.File("missing.ovd"), FakeOptions());
  ASSERT_FALSE(noFile.ok());
  EXPECT_EQ(noFile.error().message, "the file cannot be opened: No such file or directory");
}

// The time limits grow with the file; the memory limit does not, so that no file makes the
// reader take more of the machine.
TEST(ReaderProcess, TimeLimitsGrowWithTheFileSizeTheMemoryLimitIsFixed) {
  ReaderLimits small = ScaledReaderLimits(64 << 10), large = ScaledReaderLimits(uint64_t{2} << 30);
  EXPECT_EQ(small.memoryBytes, kReaderMemoryBytes);
  EXPECT_EQ(large.memoryBytes, kReaderMemoryBytes);
  EXPECT_GT(large.cpuSeconds, small.cpuSeconds);
  EXPECT_GT(large.timeoutSeconds, small.timeoutSeconds);
  EXPECT_GT(small.timeoutSeconds, small.cpuSeconds);
}

TEST(ReaderProcess, ReaderRunsUnderTheFixedMemoryLimitUnlessToldOtherwise) {
  test::TempDir dir;
  ReaderOptions options = FakeOptions();
  options.memoryBytes = 0;
  auto answer = Answer(ReadBoardFile(FakeBoard(dir, "report"), options));
  if (ReaderAddressSpaceLimited()) {
    EXPECT_EQ(Only(answer, "as"), std::to_string(kReaderMemoryBytes));
  } else {
    const std::string mib = std::to_string(kReaderMemoryBytes >> 20);
    bool capped = false;
    for (auto [it, end] = answer.equal_range("env"); it != end; ++it)
      capped = capped || it->second.ends_with(":soft_rss_limit_mb=" + mib);
    EXPECT_TRUE(capped);
  }
}

// A program in the build folder finds the reader beside itself; an installed one finds it
// in the libexec folder. The fake reader, copied into an installed layout, says which it
// would take.
TEST(ReaderProcess, DefaultReaderPathFindsTheReaderBuiltOrInstalled) {
  fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(DefaultReaderPath(), (self.parent_path() / "orvane-reader").string());

  test::TempDir dir;
  fs::path bin = dir.path() / "prefix" / ORVANE_BINDIR;
  fs::path libexec = dir.path() / "prefix" / ORVANE_READER_INSTALL_DIR;
  fs::create_directories(bin);
  fs::create_directories(libexec);
  fs::copy_file(ORVANE_FAKE_READER, bin / "fake-reader");
  fs::copy_file(ORVANE_FAKE_READER, libexec / "orvane-reader");
  ReaderOptions options = FakeOptions();
  options.readerPath = (bin / "fake-reader").string();
  auto answer = Answer(ReadBoardFile(FakeBoard(dir, "whereis"), options));
  EXPECT_EQ(fs::weakly_canonical(Only(answer, "reader")), fs::canonical(libexec / "orvane-reader"));
}

}  // namespace
}  // namespace orvane
