#include "reader/JetFileCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/BoardFiles.h"

namespace orvane {
namespace {

std::string Header(std::string_view name, int version) {
  std::string h("\x00\x01\x00\x00", 4);
  h.append(name);
  h.push_back('\0');
  h.push_back(static_cast<char>(version));
  return h;
}

TEST(JetFileCheck, AcceptsKnownVersionsOfWholePages) {
  struct Case {
    std::string head;
    uint64_t size;
    int version;
    uint32_t pageSize;
  };
  Case cases[] = {
      {Header("Standard Jet DB", 0), 2 * 2048, 0, 2048},
      {Header("Standard Jet DB", 1), 7 * 4096, 1, 4096},
      {Header("Standard ACE DB", 3), 3 * 4096, 3, 4096},
      {Header("Standard ACE DB", 6), 2 * 4096, 6, 4096},
      {Header("Standard Jet DB", 1), kMaxBoardFileBytes, 1, 4096},
  };
  for (const Case& c : cases) {
    Result<JetFileInfo> info = CheckJetHeader(c.head, c.size);
    ASSERT_TRUE(info.ok()) << info.error().message;
    EXPECT_EQ(info->version, c.version);
    EXPECT_EQ(info->pageSize, c.pageSize);
    EXPECT_EQ(info->pageCount, c.size / c.pageSize);
  }
}

TEST(JetFileCheck, RefusesWhatIsNotAWholeJetFile) {
  struct Case {
    std::string head;
    uint64_t size;
    const char* says;
  };
  Case cases[] = {
      {"", 0, "the file is empty"},
      {std::string(1, '\0'), 1, "too short"},
      {std::string(0x15, '\0'), 65536, "does not start like a Jet database"},
      {"layout,pin,Nail\nthese are not pages of a database", 100,
       "does not start like a Jet database"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 2000, "does not start like a Jet database"},
      {Header("Standard Jet DC", 1), 8192, "does not start like a Jet database"},
      {Header("Standard Jet DB", 7), 8192, "unknown version (version byte 7)"},
      {Header("Standard Jet DB", 1), 4096, "shorter than the two pages"},
      {Header("Standard Jet DB", 1), 3 * 4096 + 100,
       "its size of 12388 bytes is not a whole number of 4096-byte pages"},
      {Header("Standard Jet DB", 0), 3 * 2048 + 1024, "2048-byte pages"},
      {Header("Standard Jet DB", 1), kMaxBoardFileBytes + 4096,
       "the file is too large to be a board file (2147487744 bytes; at most 2147483648 bytes)"},
  };
  for (const Case& c : cases) {
    Result<JetFileInfo> info = CheckJetHeader(c.head, c.size);
    ASSERT_FALSE(info.ok()) << c.says;
    EXPECT_NE(info.error().message.find(c.says), std::string::npos) << info.error().message;
  }
}

TEST(JetFileCheck, ChecksFilesOnDisk) {
  test::TempDir dir;
  std::string good = dir.File("good.ovd");
  std::ofstream(good, std::ios::binary)
      << Header("Standard Jet DB", 1) << std::string(8192 - 0x15, '\0');
  EXPECT_TRUE(CheckJetFile(good).ok());
  EXPECT_FALSE(CheckJetFile(dir.File("missing.ovd")).ok());
  Result<JetFileInfo> folder = CheckJetFile(dir.path().string());
  ASSERT_FALSE(folder.ok());
  EXPECT_EQ(folder.error().message, "the file is not a regular file");
}

}  // namespace
}  // namespace orvane
