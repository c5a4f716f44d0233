// Rows the Jet writer stores moved, as Access stores a row an update moved off its page,
// and pages it damages: the bytes it lays out, what it refuses, and the reader giving the
// moved rows back in their table's order.

#include <gtest/gtest.h>

#include "JetTestValues.h"
#include "jet/JetTables.h"
#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

constexpr size_t kPage = 4096;

uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t U32(const std::string& b, size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

// The small board with 300 nails, which fill several data pages.
Tables ManyNails() {
  Tables t = SmallBoard();
  for (int i = 0; i < 300; ++i)
    t[2].rows.push_back({double(i), 5.0, std::to_string(i), std::string("Signal"),
                         "G" + std::to_string(i), std::string("N"), std::string("(T)")});
  return t;
}

// The start and end of the row in slot of the data page at page.
std::pair<size_t, size_t> RowSpan(const std::string& file, uint32_t page, uint32_t slot) {
  const size_t at = page * kPage;
  const size_t start = U16(file, at + 14 + 2 * slot) & 0x1FFF;
  const size_t end = slot == 0 ? kPage : U16(file, at + 14 + 2 * (slot - 1)) & 0x1FFF;
  return {start, end};
}

TEST(JetMovedRows, APointerSlotLeadsToTheRowOnAnotherPageOfItsTable) {
  TempDir dir;
  const Tables tables = ManyNails();
  const std::string path = dir.File("moved.ovd");
  auto written = WriteJetFile(path, tables, {{{"Nail", 10, false}, {"nail", 290, true}}});
  ASSERT_TRUE(written) << written.error().message;
  const std::string file = FileBytes(path);
  const WrittenTable& nail = written->tables.at(3);
  ASSERT_EQ(nail.name, "Nail");
  ASSERT_EQ(nail.moved.size(), 2u);
  for (const auto& [pointer, row] : nail.moved) {
    EXPECT_NE(pointer.page, row.page);
    const uint32_t pointerFlags = U16(file, pointer.page * kPage + 14 + 2 * pointer.slot) & 0xE000;
    const uint32_t rowFlags = U16(file, row.page * kPage + 14 + 2 * row.slot) & 0xE000;
    EXPECT_EQ(pointerFlags, 0x4000u);
    EXPECT_EQ(rowFlags, 0x8000u);
    const auto [start, end] = RowSpan(file, pointer.page, pointer.slot);
    EXPECT_EQ(end - start, 4u);  // the pointer alone
    EXPECT_EQ(U32(file, pointer.page * kPage + start), row.page << 8 | row.slot);
  }
  EXPECT_GT(nail.moved[0].row.page, nail.moved[0].pointer.page);
  EXPECT_LT(nail.moved[1].row.page, nail.moved[1].pointer.page);
  // Every data page of the table: its owner, and free space between its offsets and rows.
  for (uint32_t page : nail.dataPages) {
    const size_t at = page * kPage;
    const uint32_t rows = U16(file, at + 12);
    EXPECT_EQ(file[at], 1);
    EXPECT_EQ(U32(file, at + 4), nail.definitionPage);
    EXPECT_EQ(U16(file, at + 2), RowSpan(file, page, rows - 1).first - 14 - 2 * rows) << page;
  }
  auto read = ReadJetTables(path);
  ASSERT_TRUE(read) << read.error().message;
  ExpectSameTables(tables, *read);
}

TEST(JetMovedRows, RowsThatCannotBeMovedAreRefused) {
  TempDir dir;
  const std::string path = dir.File("bad.ovd");
  struct Case {
    MovedRow moved;
    const char* says;
  } cases[] = {
      {{"parts", 0, false}, "there is no table parts to move a row of"},
      {{"Nail", 300 + 4, false}, "table Nail has no row 305 to move"},
      {{"pin", 2, false}, "table pin, row 3 would be moved within its own page"},
  };
  for (const Case& c : cases) {
    auto written = WriteJetFile(path, ManyNails(), {{c.moved}});
    ASSERT_FALSE(written) << c.says;
    EXPECT_EQ(written.error().message, c.says);
  }
}

TEST(JetMovedRows, PagesAreDamagedInPlaceAsDisksAndCopiesDo) {
  TempDir dir;
  const std::string path = WriteBoard(dir, SmallBoard());
  const std::string good = FileBytes(path);
  ASSERT_TRUE(DamagePage(path, 3, PageDamage::Zeroed));
  std::string file = FileBytes(path);
  EXPECT_EQ(file.substr(3 * kPage, kPage), std::string(kPage, '\0'));
  EXPECT_EQ(file.substr(0, 3 * kPage), good.substr(0, 3 * kPage));
  ASSERT_TRUE(DamagePage(path, 3, PageDamage::Overwritten));
  file = FileBytes(path);
  EXPECT_NE(file[3 * kPage], 0);
  EXPECT_NE(file[3 * kPage], 1);
  ASSERT_TRUE(DamagePage(path, 4, PageDamage::SwappedWithNext));
  file = FileBytes(path);
  EXPECT_EQ(file.substr(4 * kPage, kPage), good.substr(5 * kPage, kPage));
  EXPECT_EQ(file.substr(5 * kPage, kPage), good.substr(4 * kPage, kPage));
  const auto last = static_cast<uint32_t>(good.size() / kPage - 1);
  EXPECT_FALSE(DamagePage(path, last, PageDamage::SwappedWithNext));
  EXPECT_FALSE(DamagePage(path, last + 1, PageDamage::Zeroed));
  EXPECT_FALSE(DamagePage(dir.File("none.ovd"), 0, PageDamage::Zeroed));
  EXPECT_EQ(FileBytes(path).size(), good.size());
}

}  // namespace
}  // namespace orvane::test
