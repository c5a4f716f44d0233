// A table definition's column entries and counts checked against each other: each way a
// damaged definition could make a board read wrong without a word is refused instead.

#include <gtest/gtest.h>

#include <fstream>

#include "jet/JetTables.h"
#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

constexpr size_t kPage = 4096, kEntries = 63, kEntry = 25;

// A change of one field of the pin table's definition: a u16 or, with byte set, a byte.
struct Patch {
  std::string name;
  size_t at;  // within the definition page
  uint16_t value;
  bool byte;
  std::string says;
};

size_t Column(size_t index, size_t field) {
  return kEntries + kEntry * index + field;
}

TEST(JetDefinition, DamagedColumnEntriesAreRefused) {
  // The pin columns: X, Y (doubles at 0 and 8), Pin (long at 16), Name, Part (texts in
  // variable slots 0 and 1), Layer (long at 20), Net, tb (slots 2 and 3).
  const std::string lead = "the file is damaged: the definition of table pin (page ";
  const std::vector<Patch> patches = {
      {"X moved onto Y", Column(0, 21), 8, false,
       "places two fixed-length columns over each other"},
      {"Y moved past any row", Column(1, 21), 4095, false, "beyond the end of any row"},
      {"a double of four bytes", Column(0, 23), 4, false, "a layout its type cannot have"},
      {"two columns of one number", Column(1, 5), 0, false, "the number 0, which is beyond"},
      {"a number past the slots", Column(2, 5), 40, false, "the number 40, which is beyond"},
      {"two texts in one slot", Column(4, 7), 0, false, "the variable-length slot 0"},
      {"a slot past the slots", Column(6, 7), 9, false, "the variable-length slot 9"},
      {"a double made variable", Column(1, 15), 0x02, true, "the variable-length slot 0"},
      {"no variable slots", 43, 0, false, "the variable-length slot 0"},
      {"fewer column slots than columns", 41, 3, false, "counts 8 columns in 3 column slots"},
      {"more columns than it holds", 45, 400, false, "counts 400 columns in 8 column slots"},
  };
  TempDir dir;
  const std::string path = dir.File("board.ovd");
  for (const Patch& p : patches) {
    SCOPED_TRACE(p.name);
    auto written = WriteJetFile(path, SmallBoard());
    ASSERT_TRUE(written);
    const size_t page = written->tables.at(2).definitionPage;
    {
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(static_cast<std::streamoff>(page * kPage + p.at));
      const char bytes[2] = {static_cast<char>(p.value & 0xFF), static_cast<char>(p.value >> 8)};
      file.write(bytes, p.byte ? 1 : 2);
    }
    auto read = ReadJetTables(path);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message.rfind(lead + std::to_string(page) + ")", 0), 0u)
        << read.error().message;
    EXPECT_NE(read.error().message.find(p.says), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace orvane::test
