#pragma once
// The column layout of a table as a Jet 4 definition records it, and rows in its stored
// form.

#include <cstdint>
#include <string>
#include <vector>

#include "jetwriter/JetBytes.h"
#include "model/Result.h"
#include "model/Table.h"

namespace orvane::jet {

// Jet's type codes as stored; kOle serves only the catalog's property column, always NULL.
inline constexpr uint8_t kBoolean = 1, kInteger = 3, kLong = 4, kDouble = 7, kText = 10, kOle = 11;

// The longest text a Jet text column holds, in UTF-16 code units.
inline constexpr size_t kMaxTextLength = 255;

struct ColumnLayout {
  std::string name;  // UTF-8
  std::u16string storedName;
  uint8_t type = kText;
  bool fixed = false;
  uint16_t number = 0;       // the column's position, also its bit in the null mask
  uint16_t varIndex = 0;     // position among the variable-length columns
  uint16_t fixedOffset = 0;  // position in the fixed-length area
  uint16_t length = 0;       // bytes: a fixed column's size, 2 × characters for text
  uint16_t liveNumber = 0;   // the number without the deleted columns' gaps
};

struct TableLayout {
  std::string name;  // UTF-8
  std::u16string storedName;
  std::vector<ColumnLayout> columns;
  uint16_t fixedSize = 0;    // bytes of the fixed-length area of every row
  uint16_t varCount = 0;     // variable-length slots, deleted columns' included
  uint16_t columnSlots = 0;  // column numbers, deleted columns' included
};

// Where a deleted column stood among the columns laid out: before column `before`.
struct ColumnGap {
  size_t before = 0;
  bool fixed = false;
};

struct ColumnSpec {
  std::string name;
  uint8_t type;
};

// Whether two names are one to Jet, which ignores the case of ASCII letters in names.
bool SameName(const std::string& a, const std::string& b);

// Lays out a table of the given columns. Fails on an empty or too long name (Jet allows
// 64 characters), names that are not UTF-8, two columns of one name and too many columns.
// Deleted columns (gaps) keep their numbers, fixed bytes and variable slots.
Result<TableLayout> LayOutTable(const std::string& name, const std::vector<ColumnSpec>& columns,
                                const std::vector<ColumnGap>& gaps = {});

// The column specs of a table of the model's column types; fails on a type the writer
// cannot store.
Result<std::vector<ColumnSpec>> ColumnSpecsOf(const Table& table);

// The stored form of one row (rowNumber counts from 1, for messages). Fails when a value
// does not suit its column: a text in a number column, a number in a text column, a Long
// or Integer that is fractional or out of range, a text longer than 255 characters.
Result<Bytes> EncodeRow(const TableLayout& layout, const std::vector<Value>& row, size_t rowNumber);

}  // namespace orvane::jet
