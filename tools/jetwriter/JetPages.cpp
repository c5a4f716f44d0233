#include "jetwriter/JetPages.h"

#include <algorithm>
#include <cstring>

#include "jetwriter/JetText.h"

namespace orvane::jet {

namespace {

constexpr uint8_t kDataPage = 0x01, kDefinitionPage = 0x02, kBitmapPage = 0x05;
constexpr uint32_t kStructureTag = 0x0659;
constexpr uint16_t kSortGeneral = 0x0409;
constexpr size_t kDataHeader = 14;  // rows are counted at 12, their offsets follow
constexpr size_t kMaxRowsPerPage = 255;

// The header's masked area and the key of the RC4 stream it is masked with.
constexpr size_t kMaskedStart = 0x18, kMaskedLength = 128;
constexpr uint8_t kMaskKey[] = {0xC7, 0xDA, 0x39, 0x6B};
// 2024-01-01 as a Jet date (days since 1899-12-30).
constexpr double kCreationDate = 45292.0;

// XORs data with the RC4 key stream of key.
void Rc4Mask(uint8_t* data, size_t length, const uint8_t* key, size_t keyLength) {
  uint8_t state[256];
  for (int i = 0; i < 256; ++i) state[i] = static_cast<uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + state[i] + key[i % keyLength]) & 0xFF;
    std::swap(state[i], state[j]);
  }
  for (size_t n = 0, i = 0, j = 0; n < length; ++n) {
    i = (i + 1) & 0xFF;
    j = (j + state[i]) & 0xFF;
    std::swap(state[i], state[j]);
    data[n] ^= state[(state[i] + state[j]) & 0xFF];
  }
}

void PutColumn(uint8_t* at, const ColumnLayout& column) {
  at[0] = column.type;
  Put32(at + 1, kStructureTag);
  Put16(at + 5, column.number);
  Put16(at + 7, column.varIndex);
  Put16(at + 9, column.liveNumber);
  Put16(at + 11, kSortGeneral);                 // Access writes it for every column, text or not
  at[15] = column.fixed ? 0x03 : 0x02;          // fixed length, updatable (may be NULL)
  at[16] = column.type == kText ? 0x01 : 0x00;  // text in the compressed form
  Put16(at + 21, column.fixedOffset);
  Put16(at + 23, column.length);
}

}  // namespace

Page HeaderPage(const FileLocking& lock) {
  Page page{};
  page[1] = 0x01;
  std::memcpy(&page[4], "Standard Jet DB", 16);
  page[0x14] = 0x01;  // Jet 4
  Put16(&page[0x3C], 1252);
  Put32(&page[0x3E], lock.databaseKey);  // 0: pages are not encrypted
  // The password, UCS-2, masked with the creation date's whole part: an empty one is the
  // mask alone.
  const auto days = static_cast<uint32_t>(static_cast<int32_t>(kCreationDate));
  for (size_t i = 0; i < 40; ++i) {
    const size_t unit = i / 2;
    const char16_t c = unit < lock.password.size() ? lock.password[unit] : 0;
    page[0x42 + i] = static_cast<uint8_t>((i % 2 ? c >> 8 : c & 0xFF) ^ (days >> (8 * (i % 4))));
  }
  Put32(&page[0x6E], kSortGeneral);
  PutDouble(&page[0x72], kCreationDate);
  Rc4Mask(&page[kMaskedStart], kMaskedLength, kMaskKey, sizeof kMaskKey);
  if (lock.officeEncryption) {
    page[0x14] = 0x03;          // Access 2010
    Put16(&page[0x299], 0xC6);  // the length of the encryption's description
  }
  return page;
}

void EncodePage(Page& page, uint32_t databaseKey, uint32_t n) {
  const uint32_t key = databaseKey ^ n;
  const uint8_t bytes[4] = {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8),
                            static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 24)};
  Rc4Mask(page.data(), page.size(), bytes, sizeof bytes);
}

void DataPagePacker::StartPage() {
  Page& page = pages_.emplace_back();
  page.fill(0);
  page[0] = kDataPage;
  page[1] = 0x01;
  rowsOnPage_ = 0;
  freeEnd_ = kPageSize;
}

DataPagePacker::Place DataPagePacker::Add(const Bytes& row, uint16_t flags) {
  const auto fits = [&] {
    return rowsOnPage_ < kMaxRowsPerPage &&
           kDataHeader + 2 * (rowsOnPage_ + 1) + row.size() <= freeEnd_;
  };
  if (pages_.empty() || !fits()) StartPage();
  Page& page = pages_.back();
  freeEnd_ -= row.size();
  std::copy(row.begin(), row.end(), page.begin() + freeEnd_);
  Put16(&page[kDataHeader + 2 * rowsOnPage_], static_cast<uint32_t>(freeEnd_) | flags);
  ++rowsOnPage_;
  Put16(&page[12], static_cast<uint32_t>(rowsOnPage_));
  Put16(&page[2], static_cast<uint32_t>(freeEnd_ - kDataHeader - 2 * rowsOnPage_));
  return {pages_.size() - 1, static_cast<uint32_t>(rowsOnPage_ - 1)};
}

size_t RowStart(const Page& page, uint32_t slot) {
  const size_t at = kDataHeader + 2 * slot;
  return (page[at] | page[at + 1] << 8) & 0x1FFF;
}

std::vector<Page> DataPagePacker::Finish() {
  return std::move(pages_);
}

void SetOwner(Page& page, uint32_t owner) {
  Put32(&page[4], owner);
}

Result<Page> DefinitionPage(const TableLayout& layout, uint32_t rowCount, uint8_t tableType,
                            uint32_t usedMap, uint32_t freeMap) {
  const auto columnCount = static_cast<uint32_t>(layout.columns.size());
  // Where the definition ends, after its closing FF FF. As in Access's files, the length
  // at 8 is this end and the free space leaves 8 bytes more, zeros, after it.
  size_t end = 63 + 25 * columnCount + 2;
  for (const auto& column : layout.columns) end += 2 + 2 * column.storedName.size();
  if (end + 8 > kPageSize)
    return Error{"the definition of table " + layout.name + " does not fit on one page"};
  Page page{};
  page[0] = kDefinitionPage;
  page[1] = 0x01;
  Put16(&page[2], static_cast<uint32_t>(kPageSize - end - 8));
  Put32(&page[8], static_cast<uint32_t>(end));
  Put32(&page[12], kStructureTag);
  Put32(&page[16], rowCount);
  page[24] = 0x01;
  page[40] = tableType;
  Put16(&page[41], std::max<uint32_t>(layout.columnSlots, columnCount));
  Put16(&page[43], layout.varCount);
  Put16(&page[45], columnCount);
  Put32(&page[55], usedMap);
  Put32(&page[59], freeMap);
  size_t at = 63;
  for (const auto& column : layout.columns) PutColumn(&page[at], column), at += 25;
  for (const auto& column : layout.columns) {
    const auto bytes = Ucs2Bytes(column.storedName);
    Put16(&page[at], static_cast<uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), page.begin() + at + 2);
    at += 2 + bytes.size();
  }
  Put16(&page[at], 0xFFFF);  // no usage maps of variable-length columns follow
  return page;
}

Bytes InlineUsageMap(uint32_t start, uint32_t first, uint32_t count) {
  Bytes map{0x00};
  Append32(map, start);
  map.resize(5 + kInlineMapPages / 8);
  for (uint32_t page = first; page < first + count; ++page) {
    const uint32_t bit = page - start;
    map[5 + bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
  }
  return map;
}

Bytes PagedUsageMap(const std::array<uint32_t, kBitmapPageSlots>& bitmapPages) {
  Bytes map{0x01};
  for (uint32_t page : bitmapPages) Append32(map, page);
  return map;
}

Page UsageBitmapPage(uint32_t slot, uint32_t first, uint32_t count) {
  Page page{};
  page[0] = kBitmapPage;
  page[1] = 0x01;
  const uint32_t low = slot * kPagesPerBitmapPage, high = low + kPagesPerBitmapPage;
  for (uint32_t p = std::max(first, low); p < std::min(first + count, high); ++p) {
    const uint32_t bit = p - low;
    page[4 + bit / 8] |= static_cast<uint8_t>(1u << (bit % 8));
  }
  return page;
}

}  // namespace orvane::jet
