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

#include "jet/JetDefinition.h"
#include "jet/JetImage.h"
#include "model/Result.h"

namespace orvane::jet {

// A row as stored: its bytes, and the page and slot (from 0) where they lie.
struct StoredRow {
  std::string_view bytes;
  uint32_t page = 0;
  uint32_t slot = 0;
};

// Called with each row in order; false stops the walk.
using RowVisit = std::function<bool(const StoredRow&)>;

// One table's rows, checked whole before any is read.
class TableWalk {
 public:
  // Checks that every page of the table's usage map is a sound data page of the table,
  // every pointer leads to a moved row of the table that no other pointer leads to, and
  // no data page of the table outside its usage map holds a row that is not deleted. An
  // Error names the table, the page and the row. The definition's row count is not held
  // against the rows, as Access keeps it loosely; a moved row that no pointer reaches is a
  // copy left behind by a second move, and is skipped.
  Status Check(const JetImage& image, const std::string& table, const TableDefinition& definition);
  // The rows a Visit hands over, known after a Check that found nothing wrong.
  uint64_t rows() const { return rows_; }
  // After a Check that found nothing wrong: hands the rows to visit in order. False when
  // visit stopped the walk.
  bool Visit(const RowVisit& visit) const;

 private:
  uint32_t Slots(std::string_view page) const;
  uint32_t Offset(std::string_view page, uint32_t slot) const;
  bool IsTablePage(std::string_view page) const;
  Result<StoredRow> Follow(std::string_view page, uint32_t pageNumber, uint32_t slot) const;
  Status CheckPointer(std::string_view page, uint32_t pageNumber, uint32_t slot);
  Status CheckRows();
  Error NotTablePage(uint32_t page) const;
  Status PageOutsideList() const;

  const JetImage* image_ = nullptr;
  std::string table_;
  uint32_t owner_ = 0, rowCount_ = 0;
  uint64_t rows_ = 0;
  std::vector<uint32_t> pages_;
  std::unordered_set<uint32_t> pageSet_;
  // Each moved row reached, by its key, with the key of the pointer that reaches it.
  std::unordered_map<uint64_t, uint64_t> reached_;
};

// Checks the table and hands its rows to visit, as TableWalk does.
Status WalkTableRows(const JetImage& image, const std::string& table,
                     const TableDefinition& definition, const RowVisit& visit);

}  // namespace orvane::jet
