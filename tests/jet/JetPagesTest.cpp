// The page builders of the Jet writer, where a whole file would be too large to test:
// usage maps across bitmap-page boundaries and full data pages.

#include <gtest/gtest.h>

#include "jetwriter/JetPages.h"
#include "jetwriter/JetRows.h"

namespace orvane::jet {
namespace {

bool Bit(const uint8_t* bitmap, uint32_t bit) {
  return bitmap[bit / 8] >> (bit % 8) & 1;
}

uint32_t Get32(const uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
}

Bytes Hex(const char* hex) {
  Bytes out;
  for (const char* at = hex; at[0] != '\0'; at += at[2] == ' ' ? 3 : 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(at, 2), nullptr, 16)));
  return out;
}

// Bytes of the header of a Jet 4 file that Access wrote. The masked area runs from 0x18
// for 128 bytes: code page, database key and sort order are masked there, and a masked
// zero is the mask's own byte; the bytes after it are plain.
TEST(JetPages, TheHeaderHoldsTheBytesAccessWrites) {
  const struct {
    const char* what;
    size_t at;
    const char* bytes;
  } cases[] = {
      {"the format and its name", 0x00,
       "00 01 00 00 53 74 61 6E 64 61 72 64 20 4A 65 74 20 44 42 00"},
      {"Jet 4", 0x14, "01"},
      {"code page 1252", 0x3C, "9F 46"},
      {"no database key", 0x3E, "FB 8A BC 4E"},
      {"sort order 0x0409", 0x6E, "08 1F 98 FD"},
      {"zeros at the end of the masked area", 0x90, "78 16 0C ED E9 2D 62 D4"},
      {"zeros after the masked area", 0x98, "00 00"},
  };
  const Page header = HeaderPage();
  for (const auto& c : cases) {
    const Bytes want = Hex(c.bytes);
    EXPECT_EQ(Bytes(header.begin() + c.at, header.begin() + c.at + want.size()), want) << c.what;
  }
}

// What Access's own definition pages show: the length at 8 is where the closing FF FF
// ends, the free space leaves 8 more bytes after it, and each column's 25 bytes.
TEST(JetPages, DefinitionPagesAreLaidOutAsAccessLaysThemOut) {
  auto layout = LayOutTable("DateTest", {{"IDCol", kLong},
                                         {"DateTimeCol", kDouble},
                                         {"DateCol", kDouble},
                                         {"TimeCol", kDouble},
                                         {"LongTextCol", kText},
                                         {"ShortTextCol", kText}});
  ASSERT_TRUE(layout.ok());
  auto page = DefinitionPage(*layout, 6, kUserTable, 0x1300, 0x1301);
  ASSERT_TRUE(page.ok());
  const auto u16 = [&](size_t at) { return (*page)[at] | (*page)[at + 1] << 8; };
  const size_t end = Get32(&page->at(8));
  EXPECT_EQ(end, 333u);  // Access: 343, with the 10 bytes of its memo column's page maps
  EXPECT_EQ(u16(end - 2), 0xFFFF);
  EXPECT_EQ(u16(2), kPageSize - end - 8);
  EXPECT_EQ(Bytes(page->begin() + end, page->begin() + end + 8), Bytes(8, 0));
  const struct {
    const char* what;
    size_t column;
    const char* bytes;
  } columns[] = {
      {"a Long", 0, "04 59 06 00 00 00 00 00 00 00 00 09 04 00 00 03 00 00 00 00 00 00 00 04 00"},
      // Nullable, compressed, 510 bytes long: the column's second variable one.
      {"a Text (255)", 5,
       "0A 59 06 00 00 05 00 01 00 05 00 09 04 00 00 02 01 00 00 00 00 00 00 FE 01"},
  };
  for (const auto& c : columns) {
    const auto at = page->begin() + 63 + 25 * c.column;
    EXPECT_EQ(Bytes(at, at + 25), Hex(c.bytes)) << c.what;
  }
}

TEST(JetPages, InlineUsageMapMarksItsPagesFromItsStart) {
  const Bytes map = InlineUsageMap(100, 102, 3);
  ASSERT_EQ(map.size(), 69u);
  EXPECT_EQ(map[0], 0);
  EXPECT_EQ(Get32(&map[1]), 100u);
  for (uint32_t bit = 0; bit < kInlineMapPages; ++bit)
    EXPECT_EQ(Bit(&map[5], bit), bit >= 2 && bit < 5) << bit;
}

TEST(JetPages, BitmapPagesEachCoverTheirOwnRangeFromPageZero) {
  std::array<uint32_t, kBitmapPageSlots> slots{};
  slots[0] = 40000;
  slots[1] = 40001;
  const Bytes map = PagedUsageMap(slots);
  ASSERT_EQ(map.size(), 69u);
  EXPECT_EQ(map[0], 1);
  EXPECT_EQ(Get32(&map[1]), 40000u);
  EXPECT_EQ(Get32(&map[5]), 40001u);
  EXPECT_EQ(Get32(&map[9]), 0u);
  // Data pages 32000..33999 straddle the boundary between the first two bitmap pages.
  const Page first = UsageBitmapPage(0, 32000, 2000), second = UsageBitmapPage(1, 32000, 2000);
  EXPECT_EQ(first[0], 0x05);
  EXPECT_FALSE(Bit(&first[4], 31999));
  EXPECT_TRUE(Bit(&first[4], 32000));
  EXPECT_TRUE(Bit(&first[4], kPagesPerBitmapPage - 1));
  EXPECT_TRUE(Bit(&second[4], 0));
  EXPECT_TRUE(Bit(&second[4], 33999 - kPagesPerBitmapPage));
  EXPECT_FALSE(Bit(&second[4], 34000 - kPagesPerBitmapPage));
}

TEST(JetPages, DataPagesHoldAtMost255RowsAndFillFromTheEnd) {
  DataPagePacker packer;
  for (int i = 0; i < 300; ++i) packer.Add(Bytes(4, static_cast<uint8_t>(i)));
  packer.Add(Bytes(DataPagePacker::kMaxRowSize, 0xAB));
  const auto pages = packer.Finish();
  ASSERT_EQ(pages.size(), 3u);
  const auto rows = [](const Page& p) { return p[12] | p[13] << 8; };
  const auto offset = [](const Page& p, int row) { return p[14 + 2 * row] | p[15 + 2 * row] << 8; };
  EXPECT_EQ(rows(pages[0]), 255);
  EXPECT_EQ(rows(pages[1]), 45);
  EXPECT_EQ(rows(pages[2]), 1);
  EXPECT_EQ(offset(pages[0], 0), 4092);
  EXPECT_EQ(offset(pages[0], 1), 4088);
  EXPECT_EQ(pages[1][offset(pages[1], 0)], 255);  // row 256 opens the second page
  EXPECT_EQ(offset(pages[2], 0), 16);             // the largest row fills a page
  EXPECT_EQ(pages[2][2] | pages[2][3] << 8, 0);   // no free space left
}

}  // namespace
}  // namespace orvane::jet
