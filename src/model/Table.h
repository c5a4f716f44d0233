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
  Text = 10,
  Memo = 12,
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
