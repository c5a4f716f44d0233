#pragma once
// The walk over the rows of a Jet table in the file's own order, read from the pages
// themselves: the pages in the order of the table's usage map, on each page its row
// slots in order. A slot that points to a row moved elsewhere stands for that row; a
// moved row is read only through its pointer; deleted rows are skipped.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "jet/JetImage.h"
#include "model/Result.h"

namespace orvane::jet {

// A row as stored: its bytes, and the page and slot (from 0) where they lie.
struct StoredRow {
  std::string_view bytes;
  uint32_t page = 0;
  uint32_t slot = 0;
};

// What a table's definition page says of its rows.
struct TableHead {
  uint32_t rowCount = 0;
  std::string_view usageMap;  // the bytes of the usage map's row
};

// The row count and usage map of the table whose definition is on page definitionPage.
// An Error names the table and the page when that page, or a page the definition
// continues on, is no table definition, or the map's row is not there.
Result<TableHead> ReadTableHead(const JetImage& image, const std::string& table,
                                uint32_t definitionPage);

// Called with each row in order; false stops the walk.
using RowVisit = std::function<bool(const StoredRow&)>;

// One table's rows, checked whole before any is read.
class TableWalk {
 public:
  // Checks that every page of the table's usage map is a sound data page of the table,
  // every pointer leads to a moved row of the table that no other pointer leads to, every
  // moved row is reached, and the rows number what the table's definition says. An Error
  // names the table, the page and the row.
  std::optional<Error> Check(const JetImage& image, const std::string& table,
                             uint32_t definitionPage);
  // After a Check that found nothing wrong: hands the rows to visit in order. False when
  // visit stopped the walk.
  bool Visit(const RowVisit& visit) const;

 private:
  uint32_t Slots(std::string_view page) const;
  uint32_t Offset(std::string_view page, uint32_t slot) const;
  bool IsTablePage(std::string_view page) const;
  Result<StoredRow> Follow(std::string_view page, uint32_t pageNumber, uint32_t slot) const;
  std::optional<Error> CheckPointer(std::string_view page, uint32_t pageNumber, uint32_t slot);
  std::optional<Error> CheckRows();
  Error NotTablePage(uint32_t page) const;
  Error WrongCount(uint64_t rows) const;
  std::optional<Error> UnreachedMovedRow() const;

  const JetImage* image_ = nullptr;
  std::string table_;
  uint32_t owner_ = 0, rowCount_ = 0;
  std::vector<uint32_t> pages_;
  std::unordered_set<uint32_t> pageSet_;
  // Each moved row reached, by its key, with the key of the pointer that reaches it.
  std::unordered_map<uint64_t, uint64_t> reached_;
};

// Checks the table and hands its rows to visit, as TableWalk does.
std::optional<Error> WalkTableRows(const JetImage& image, const std::string& table,
                                   uint32_t definitionPage, const RowVisit& visit);

}  // namespace orvane::jet
