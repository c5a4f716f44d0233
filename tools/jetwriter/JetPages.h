#pragma once
// The pages of a Jet 4 file: the header page, data pages, table definitions and the two
// kinds of page-usage map.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "jetwriter/FileLocking.h"
#include "jetwriter/JetBytes.h"
#include "jetwriter/JetRows.h"
#include "model/Result.h"

namespace orvane::jet {

// Page 0: the Jet 4 signature and the masked area with code page 1252, no database key,
// an empty password, sort order General and a fixed creation date (so that the same
// tables always give the same file).
// The first page: the header, locked as asked.
Page HeaderPage(const FileLocking& lock = {});

// RC4-encodes page n of a file locked with the database key (a second time decodes it).
void EncodePage(Page& page, uint32_t databaseKey, uint32_t n);

// Row offset flags: the row holds only a pointer (RowRef) to the row moved elsewhere; the
// row was moved here and is reached only through such a pointer.
inline constexpr uint16_t kPointerSlot = 0x4000, kMovedRowSlot = 0x8000;

// Packs rows into data pages in the given order, at most 255 rows a page, each page
// owned by the table definition set with SetOwner.
class DataPagePacker {
 public:
  // The largest row an empty data page holds.
  static constexpr size_t kMaxRowSize = kPageSize - 14 - 2;

  // Where a row went: the index of its page among the packed pages, and its slot.
  struct Place {
    size_t page = 0;
    uint32_t slot = 0;
  };
  // Adds a row (at most kMaxRowSize bytes) after the rows added before, its row offset
  // carrying flags (kPointerSlot, kMovedRowSlot or none).
  Place Add(const Bytes& row, uint16_t flags = 0);
  // The pages, each holding at least one row; none when no row was added.
  std::vector<Page> Finish();

 private:
  void StartPage();
  std::vector<Page> pages_;
  size_t rowsOnPage_ = 0;
  size_t freeEnd_ = 0;  // where the last row stored on the current page begins
};

// The offset in a data page where the row in slot begins.
size_t RowStart(const Page& page, uint32_t slot);

// Makes a data page belong to the table whose definition is on page owner.
void SetOwner(Page& page, uint32_t owner);

// A reference to row `row` of page `page`, as definitions point at usage-map rows.
inline uint32_t RowRef(uint32_t page, uint32_t row) {
  return (page << 8) | row;
}

// The table definition page. tableType is 0x4E for a user table, 0x53 for a system
// table; usedMap and freeMap are RowRefs of its usage-map rows. Fails when the
// definition does not fit on one page.
inline constexpr uint8_t kUserTable = 0x4E, kSystemTable = 0x53;
Result<Page> DefinitionPage(const TableLayout& layout, uint32_t rowCount, uint8_t tableType,
                            uint32_t usedMap, uint32_t freeMap);

// An inline usage map (type 0) covering kInlineMapPages pages from start, marking the
// count pages from first on.
inline constexpr uint32_t kInlineMapPages = 512;
Bytes InlineUsageMap(uint32_t start, uint32_t first, uint32_t count);

// A usage map of bitmap pages (type 1): entry i names the bitmap page of pages
// i × kPagesPerBitmapPage onwards, or 0.
inline constexpr uint32_t kPagesPerBitmapPage = (kPageSize - 4) * 8;
inline constexpr size_t kBitmapPageSlots = 17;
Bytes PagedUsageMap(const std::array<uint32_t, kBitmapPageSlots>& bitmapPages);

// The bitmap page of slot `slot`, marking those of the count pages from first on that
// it covers.
Page UsageBitmapPage(uint32_t slot, uint32_t first, uint32_t count);

}  // namespace orvane::jet
