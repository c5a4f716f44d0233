// A table of many data pages: more than an inline usage map covers, so its pages are
// listed through bitmap pages.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "JetTestValues.h"

namespace orvane::test {
namespace {

constexpr size_t kPageSize = 4096;

// The first byte (the map type) of row `row` of page 1, where the usage maps are.
int UsageMapType(const std::string& file, int row) {
  const auto* page = reinterpret_cast<const unsigned char*>(file.data()) + kPageSize;
  const int offset = page[14 + 2 * row] | page[15 + 2 * row] << 8;
  return page[offset];
}

TEST(JetLargeTable, FortyThousandPinsComeBackInStoredOrder) {
  TempDir dir;
  const Tables board = ManyPinsBoard(40000);
  const std::string path = WriteBoard(dir, board);
  const std::string file = FileBytes(path);
  ASSERT_GT(file.size() / kPageSize, 512u + 4) << "the pin table must outgrow an inline map";
  EXPECT_EQ(UsageMapType(file, 2), 0) << "layout: inline map";
  EXPECT_EQ(UsageMapType(file, 4), 1) << "pin: map of bitmap pages";
  EXPECT_EQ(UsageMapType(file, 6), 0) << "Nail, after the bitmap page: inline map";
  ExpectSameTables(board, WriteAndRead(dir, board));
}

uint32_t U32(const std::string& file, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(file.data()) + at;
  return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
}

// The bytes of row `row` of page `page`: rows are packed downwards from the page's end.
std::string RowOf(const std::string& file, uint32_t page, int row) {
  const size_t base = page * kPageSize;
  const auto start = [&](int r) { return U32(file, base + 14 + 2 * r) & 0x1FFF; };
  const size_t end = row == 0 ? kPageSize : start(row - 1);
  return file.substr(base + start(row), end - start(row));
}

// The pages a usage map (referred to as page << 8 | row) marks, of either kind.
std::set<uint32_t> PagesOfMap(const std::string& file, uint32_t ref) {
  const std::string map = RowOf(file, ref >> 8, ref & 0xFF);
  std::set<uint32_t> pages;
  const auto mark = [&](const std::string& bits, uint32_t first) {
    for (uint32_t bit = 0; bit < 8 * bits.size(); ++bit)
      if (bits[bit / 8] >> (bit % 8) & 1) pages.insert(first + bit);
  };
  if (map[0] == 0) mark(map.substr(5), U32(map, 1));
  for (size_t slot = 0; map[0] == 1 && 1 + 4 * slot + 4 <= map.size(); ++slot)
    if (const uint32_t bitmap = U32(map, 1 + 4 * slot))
      mark(file.substr(bitmap * kPageSize + 4, kPageSize - 4), slot * (kPageSize - 4) * 8);
  return pages;
}

// Access's maps of a table (used pages at 55, pages with free space at 59) list data
// pages of that table only: the used map each of them, the free-space map those with room.
// Its free-space map is an inline one, as ours. Nothing inserts into our files, so ours
// lists none.
TEST(JetLargeTable, EachTableMapsItsOwnDataPagesOnly) {
  TempDir dir;
  const std::string file = FileBytes(WriteBoard(dir, ManyPinsBoard(40000)));
  std::map<uint32_t, std::set<uint32_t>> dataPages;  // by owner
  for (uint32_t p = 0; p < file.size() / kPageSize; ++p)
    if (file[p * kPageSize] == 0x01) dataPages[U32(file, p * kPageSize + 4)].insert(p);
  int definitions = 0;
  for (uint32_t p = 0; p < file.size() / kPageSize; ++p) {
    if (file[p * kPageSize] != 0x02) continue;
    ++definitions;
    const uint32_t freeMap = U32(file, p * kPageSize + 59);
    EXPECT_EQ(PagesOfMap(file, U32(file, p * kPageSize + 55)), dataPages[p]) << p;
    EXPECT_EQ(RowOf(file, freeMap >> 8, freeMap & 0xFF).size(), 69u) << p;
    EXPECT_EQ(PagesOfMap(file, freeMap), std::set<uint32_t>{}) << p;
  }
  EXPECT_EQ(definitions, 4);  // the catalog and three tables
}

// A table of `rows` rows of one data page each.
Table PageSizedRows(int rows) {
  Table t{"pin", {}, {}};
  for (int c = 0; c < 15; ++c) t.columns.push_back({"t" + std::to_string(c), ColumnType::Text});
  for (int r = 0; r < rows; ++r) {
    t.rows.emplace_back();
    for (int c = 0; c < 15; ++c)
      t.rows.back().push_back(std::string(254, 'a' + c) + char('A' + r % 26));
  }
  return t;
}

TEST(JetLargeTable, AnInlineMapCoversExactly512DataPages) {
  for (const auto& [rows, mapType] : {std::pair{512, 0}, std::pair{513, 1}}) {
    TempDir dir;
    const Tables tables{PageSizedRows(rows)};
    const std::string path = WriteBoard(dir, tables);
    const std::string file = FileBytes(path);
    // Header, map, catalog and its data, the definition, the data and any bitmap page.
    EXPECT_EQ(file.size() / kPageSize, 5u + rows + mapType) << rows;
    EXPECT_EQ(UsageMapType(file, 2), mapType) << rows;
    ExpectSameTables(tables, WriteAndRead(dir, tables));
  }
}

}  // namespace
}  // namespace orvane::test
