#pragma once
// A Jet table's definition read from its pages with no library: its row count, its column
// slots, its page list and its columns, each checked against the bytes it lies in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jet/JetImage.h"
#include "jet/JetRowDecode.h"
#include "model/Result.h"

namespace orvane::jet {

struct TableDefinition {
  uint32_t page = 0;           // where the definition begins
  uint32_t rowCount = 0;       // as the definition states it; Access keeps it loosely
  uint16_t columnSlots = 0;    // the most columns a row can have, deleted ones included
  uint16_t variableSlots = 0;  // the variable-length slots a row can have, likewise
  std::string_view usageMap;   // the bytes of the row that lists the table's pages
  StoredLayout layout;         // every column, in the order of their numbers
};

// The definition of the table whose definition begins on page `page`, continued on the
// pages each names as the next. An Error names the table, the page and the field that is
// wrong: a page that is no definition, counts that do not fit the bytes, two columns of one
// number or one variable slot, a number beyond the column slots, fixed columns that leave
// the fixed area or overlap, an unknown type, a fixed-size type stored as variable.
Result<TableDefinition> ReadTableDefinition(const JetImage& image, const std::string& table,
                                            uint32_t page);

// The size a fixed-length value of the type takes, 0 for a type of variable length
// (Boolean, which lives in the null mask, included).
uint16_t FixedSizeOf(ColumnType type);

}  // namespace orvane::jet
