// Memo values in their three stored forms. The writer stores no memos, so the test turns
// a text column of a written file into a memo column whose values are memo headers, and
// appends the long-value page the headers point at.

#include <gtest/gtest.h>

#include <fstream>

#include "JetTestValues.h"
#include "jet/JetTables.h"
#include "jetwriter/JetPages.h"

namespace orvane::test {
namespace {

using jet::Bytes;

constexpr uint32_t kLongValuePage = 6;  // after header, maps, catalog and pin's two pages
constexpr uint8_t kMemo = 0x0C;

// The text whose UCS-2 form is exactly these bytes (an even number, no surrogates).
std::string TextOfBytes(const Bytes& bytes) {
  std::string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const unsigned unit = bytes[i] | bytes[i + 1] << 8;
    if (unit < 0x80) {
      text += static_cast<char>(unit);
    } else if (unit < 0x800) {
      text += static_cast<char>(0xC0 | unit >> 6);
      text += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | unit >> 12);
      text += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return text;
}

Bytes MemoHeader(size_t length, uint8_t kind, uint32_t pageRow) {
  Bytes header;
  jet::Append32(header, static_cast<uint32_t>(length) | uint32_t{kind} << 24);
  jet::Append32(header, pageRow);
  jet::Append32(header, 0);
  return header;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Bytes kInline{0xFF, 0xFE, 'i', 'n', 'l', 'i', 'n', 'e'};
const Bytes kOneRow{0xAC, 0x20, ' ', 0, 'o', 0, 'n', 0, 'e', 0};
const Bytes kPartOne{'c', 0, 'h', 0, 'a', 0};
const Bytes kPartTwo{'i', 0, 'n', 0};

jet::Page LongValuePage() {
  jet::DataPagePacker packer;
  packer.Add(kOneRow);
  Bytes first;
  jet::Append32(first, jet::RowRef(kLongValuePage, 2));
  packer.Add(Concat(first, kPartOne));
  packer.Add(Concat(Bytes(4, 0), kPartTwo));
  jet::Page page = packer.Finish().front();
  std::copy_n("LVAL", 4, page.begin() + 4);
  return page;
}

TEST(JetMemo, InlineOneRowAndChainedMemosAreRead) {
  TempDir dir;
  Table pin{"pin", {{"Net", ColumnType::Text}}, {}};
  pin.rows.push_back({TextOfBytes(Concat(MemoHeader(kInline.size(), 0x80, 0), kInline))});
  pin.rows.push_back(
      {TextOfBytes(MemoHeader(kOneRow.size(), 0x40, jet::RowRef(kLongValuePage, 0)))});
  pin.rows.push_back({TextOfBytes(
      MemoHeader(kPartOne.size() + kPartTwo.size(), 0x00, jet::RowRef(kLongValuePage, 1)))});
  pin.rows.push_back({Null{}});
  pin.rows.push_back({std::string()});
  const std::string path = WriteBoard(dir, {pin});
  std::string file = FileBytes(path);
  ASSERT_EQ(file.size(), kLongValuePage * jet::kPageSize);
  const size_t column = 4 * jet::kPageSize + 63;  // pin's first column descriptor
  file[column] = static_cast<char>(kMemo);
  const jet::Page page = LongValuePage();
  file.append(reinterpret_cast<const char*>(page.data()), page.size());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

  auto read = ReadJetTables(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  Table want{"pin", {{"Net", ColumnType::Memo}}, {}};
  for (const char* text : {"inline", "€ one", "chain"}) want.rows.push_back({std::string(text)});
  want.rows.push_back({Null{}});
  want.rows.push_back({std::string()});
  ExpectSameTables({want}, *read);
}

}  // namespace
}  // namespace orvane::test
