// A table of many data pages: more than an inline usage map covers, so its pages are
// listed through bitmap pages.

#include <gtest/gtest.h>

#include "JetTestValues.h"

namespace orvane::test {
namespace {

constexpr size_t kPageSize = 4096;

Tables LargeBoard(int pins) {
  std::vector<PinRow> rows;
  rows.reserve(pins);
  for (int i = 0; i < pins; ++i)
    rows.push_back({i * 0.5, -i * 0.25, double(i % 32768), std::to_string(i % 64),
                    "U" + std::to_string(i / 64), double(i % 3), "NET" + std::to_string(i % 997),
                    i % 2 ? "(T)" : "(B)"});
  return {LayoutTable({{0, 0}, {10, 0}, {10, 10}}), PinTable(rows),
          NailTable({{1, 2, "1", "Signal", "A1", "GND", "(T)"}})};
}

// The first byte (the map type) of row `row` of page 1, where the usage maps are.
int UsageMapType(const std::string& file, int row) {
  const auto* page = reinterpret_cast<const unsigned char*>(file.data()) + kPageSize;
  const int offset = page[14 + 2 * row] | page[15 + 2 * row] << 8;
  return page[offset];
}

TEST(JetLargeTable, FortyThousandPinsComeBackInStoredOrder) {
  TempDir dir;
  const Tables board = LargeBoard(40000);
  const std::string path = WriteBoard(dir, board);
  const std::string file = FileBytes(path);
  ASSERT_GT(file.size() / kPageSize, 512u + 4) << "the pin table must outgrow an inline map";
  EXPECT_EQ(UsageMapType(file, 2), 0) << "layout: inline map";
  EXPECT_EQ(UsageMapType(file, 4), 1) << "pin: map of bitmap pages";
  EXPECT_EQ(UsageMapType(file, 6), 0) << "Nail, after the bitmap page: inline map";
  ExpectSameTables(board, WriteAndRead(dir, board));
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
