// The page builders of the Jet writer, where a whole file would be too large to test:
// usage maps across bitmap-page boundaries and full data pages.

#include <gtest/gtest.h>

#include "jetwriter/JetPages.h"

namespace orvane::jet {
namespace {

bool Bit(const uint8_t* bitmap, uint32_t bit) {
  return bitmap[bit / 8] >> (bit % 8) & 1;
}

uint32_t Get32(const uint8_t* at) {
  return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24;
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
