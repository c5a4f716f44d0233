#pragma once
// The values of a stored Jet row, decoded from its bytes with no library: the row's
// column count, fixed area, variable-length area, offset table and null mask are checked
// before a value is taken from them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "jet/JetImage.h"
#include "model/Result.h"
#include "model/Table.h"

namespace orvane::jet {

// A column as its table's definition lays it out.
struct StoredColumn {
  std::string name;
  ColumnType type = ColumnType::Text;
  uint16_t number = 0;       // its bit in the null mask
  uint16_t varIndex = 0;     // its place among the variable-length columns
  uint16_t fixedOffset = 0;  // where it lies in the fixed-length area
  uint16_t size = 0;         // a fixed-length column's bytes
  bool fixed = false;
  bool calculated = false;           // its value stored inside a wrapper (a calculated column)
  uint8_t precision = 0, scale = 0;  // of a Numeric column
};

// Columns of a table (those to be read) as its definition lays them out.
struct StoredLayout {
  std::vector<StoredColumn> columns;
  bool hasVariableArea = false;     // the definition counts variable-length column slots
  uint16_t columnSlots = 0xFFFF;    // the most columns a row may count
  uint16_t variableSlots = 0xFFFF;  // the most variable-length columns a row may count
};

class RowDecoder {
 public:
  // exact: Money, DateTime and BigInt, and the types beyond the board's, decode to the
  // texts ExactText gives; otherwise Money and DateTime are numbers.
  RowDecoder(const JetImage& image, std::string table, StoredLayout layout, bool exact = false);

  // Decodes the row (rowNumber counts from 1, for messages) into values, one per column:
  // numbers exactly, Boolean as -1 or 0, Text and Memo as UTF-8, NULL as Null but for the
  // empty text. An Error names the table, row and column of what cannot be read: a row
  // that counts more columns than the definition has slots for, or whose offsets do not
  // ascend within it, or a long value that is not where its pointer says.
  Status Decode(std::string_view row, size_t rowNumber, std::vector<Value>& values);

  // True when no row's values depend on the rows before it: no long values, each of whose
  // rows on its pages may be taken only once in a table.
  static bool DecodesRowsApart(const StoredLayout& layout);

 private:
  struct Field {
    size_t start = 0, length = 0;
    bool present = false;  // stored in this row, and not NULL
    bool bit = false;      // its null-mask bit: not NULL, or a Boolean's value
  };
  bool Crack(std::string_view row);
  bool VariableOffsets(std::string_view row, size_t trailer, size_t& tableStart);
  // How a column's values are decoded: their bit, a text, a number, an exact text, or
  // bytes to find (a long value) or unwrap (a calculated value) first.
  enum class Kind : uint8_t { Boolean, Text, Number, Exact, Wrapped };
  Kind KindOf(const StoredColumn& column) const;
  Result<Value> Decoded(const StoredColumn& column, Kind kind, const Field& field,
                        std::string_view row, size_t rowNumber);
  static bool IsLongValue(const StoredColumn& column);
  Result<Value> Unwrapped(const StoredColumn& column, std::string_view bytes, size_t rowNumber);
  Result<Value> Plain(const StoredColumn& column, Kind kind, std::string_view bytes,
                      size_t rowNumber) const;
  Result<std::string> LongValue(std::string_view header, const std::string& where);
  std::string_view LongValueRow(uint32_t pageRow);
  std::string Text(std::string_view bytes) const;
  std::string Where(const StoredColumn& column, size_t rowNumber) const;

  const JetImage& image_;
  std::string table_;
  StoredLayout layout_;
  bool exact_;
  std::vector<Kind> kinds_;  // one per column
  std::vector<Field> fields_;
  std::vector<size_t> offsets_;  // the row's variable-length column offsets, then its end
  std::unordered_set<uint32_t> longValueRows_;  // the long-value rows taken so far
};

}  // namespace orvane::jet
