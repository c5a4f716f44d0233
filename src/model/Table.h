#pragma once
// A database table as plain values: what the board reader hands over and the Jet writer
// takes in.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace orvane {

// NULL, a number or a text (UTF-8).
struct Null {
  friend bool operator==(Null, Null) { return true; }
};
using Value = std::variant<Null, double, std::string>;

inline bool IsNull(const Value& v) {
  return std::holds_alternative<Null>(v);
}

// Jet's column type codes.
enum class ColumnType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Integer = 3,  // 16-bit
  Long = 4,     // 32-bit
  Money = 5,
  Single = 6,
  Double = 7,
  DateTime = 8,
  Binary = 9,
  Text = 10,
  Ole = 11,  // long binary
  Memo = 12,
  Guid = 15,
  Numeric = 16,    // scaled decimal
  BigBinary = 17,  // fixed-length binary
  Complex = 18,    // the key of a multi-valued column
  BigInt = 19,     // 64-bit
  ExtDate = 20,    // date and time to 100 ns, stored as text
};

struct Column {
  std::string name;
  ColumnType type = ColumnType::Text;
};

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::vector<Value>> rows;  // each row holds one value per column
};

using Tables = std::vector<Table>;

}  // namespace orvane
