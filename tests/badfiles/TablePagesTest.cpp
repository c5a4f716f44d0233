// The check of a table's pages before its rows are read, on pages made in memory: both
// kinds of usage map, pages beyond the end of the file and data pages that claim too much.

#include <gtest/gtest.h>

#include <map>

#include "reader/JetFileCheck.h"

namespace orvane {
namespace {

constexpr uint32_t kPageSize = 4096, kOwner = 4;

void Put16(std::string& b, size_t at, uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
void Put32(std::string& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// A data page of the owner claiming rows, with offsets for as many of them as fit (rows
// of 10 bytes packed from the end of the page).
std::string DataPage(uint32_t owner, uint32_t rows) {
  std::string page(kPageSize, '\0');
  page[0] = 1;
  page[1] = 1;
  Put32(page, 4, owner);
  Put16(page, 12, rows);
  for (uint32_t r = 0; r < rows && 10 * (r + 1) + 16 + 2 * r < kPageSize; ++r)
    Put16(page, 14 + 2 * r, kPageSize - 10 * (r + 1));
  return page;
}

std::string InlineMap(uint32_t start, std::initializer_list<uint32_t> pages) {
  std::string map(5 + 64, '\0');
  Put32(map, 1, start);
  for (uint32_t p : pages) map[5 + (p - start) / 8] |= static_cast<char>(1 << (p - start) % 8);
  return map;
}

struct Pages {
  JetFileInfo file{1, kPageSize, 12};
  std::map<uint64_t, std::string> pages;
  std::string zeros = std::string(kPageSize, '\0');
  JetPageSource Source() const {
    return [this](uint64_t n) {
      auto it = pages.find(n);
      return std::string_view(it == pages.end() ? zeros : it->second);
    };
  }
  std::string Check(std::string_view map) const {
    const Status checked = CheckTablePages("pin", kOwner, map, file, Source());
    return checked.ok() ? "" : checked.error().message;
  }
};

TEST(TablePages, InlineMapsAreCheckedPageByPage) {
  Pages f;
  f.pages[5] = DataPage(kOwner, 3);
  f.pages[6] = DataPage(kOwner, 255);
  f.pages[7] = DataPage(kOwner + 1, 0xFFFF);  // another table's page: not this check's
  EXPECT_EQ(f.Check(InlineMap(0, {5, 6, 7})), "");
  EXPECT_EQ(f.Check(InlineMap(4, {5, 11})), "");
  EXPECT_EQ(f.Check(InlineMap(4, {5, 12})),
            "the file is damaged: table pin has rows on page 12, beyond its last page 11 (the "
            "file may be cut short)");
  f.pages[6] = DataPage(kOwner, 2042);
  EXPECT_EQ(f.Check(InlineMap(0, {6})),
            "the file is damaged: data page 6 of table pin claims 2042 rows, more than a page "
            "holds");
  f.pages[6] = DataPage(kOwner, 3);
  Put16(f.pages[6], 14 + 2 * 2, 12);  // the third row starts among the offsets
  EXPECT_EQ(f.Check(InlineMap(0, {6})),
            "the file is damaged: row 3 of data page 6 of table pin does not lie within its page");
  Put16(f.pages[6], 14 + 2 * 2, 0x8000);  // deleted: its offset is not looked at
  EXPECT_EQ(f.Check(InlineMap(0, {6})), "");
  for (std::string_view cut : {std::string_view(), std::string_view("\0\0\0", 3)})
    EXPECT_EQ(f.Check(cut),
              "the file is damaged: the list of pages of table pin is empty or cut short");
}

TEST(TablePages, MapsOfBitmapPagesAreFollowed) {
  Pages f;
  f.file.pageCount = 40000;
  constexpr uint64_t kPerBitmap = (kPageSize - 4) * 8;
  std::string map(1 + 4 * 17, '\0');
  map[0] = 1;
  Put32(map, 1 + 4 * 1, 9);  // pages from kPerBitmap on
  std::string bitmap(kPageSize, '\0');
  bitmap[0] = 5;
  bitmap[1] = 1;
  bitmap[4 + 1] = 0x01;  // page kPerBitmap + 8
  f.pages[9] = bitmap;
  f.pages[kPerBitmap + 8] = DataPage(kOwner, 1);
  EXPECT_EQ(f.Check(map), "");
  // The first entry stands for the pages from 0 on.
  Put32(map, 1, 10);
  bitmap[4] = 0x00;
  bitmap[4 + 2] = 0x02;  // page 17
  f.pages[10] = bitmap;
  f.pages[17] = DataPage(kOwner, 0xFFFF);
  EXPECT_EQ(f.Check(map),
            "the file is damaged: data page 17 of table pin claims 65535 rows, more than a page "
            "holds");
  Put32(map, 1, 0);
  f.file.pageCount = kPerBitmap + 8;
  EXPECT_NE(f.Check(map).find("has rows on page 32744, beyond its last page 32743"),
            std::string::npos);
  Put32(map, 1 + 4 * 1, 50000);
  EXPECT_NE(f.Check(map).find("has its list of pages on page 50000"), std::string::npos);
  map[0] = 7;  // a kind of map libmdb reads page by page: left to it
  EXPECT_EQ(f.Check(map), "");
}

}  // namespace
}  // namespace orvane
