#pragma once
// The tags and kinds of the reader stream (reader/ReaderStream.h), shared by its encoder and
// its decoder.

#include <cstdint>
#include <string_view>

#include "model/Table.h"

namespace orvane::stream {

inline constexpr std::string_view kMagic = "OVRS";
inline constexpr uint8_t kVersion = 2;
inline constexpr char kTableTag = 'T', kPieceTag = 'R', kErrorTag = 'E', kEndTag = 'Z';
// The rows of every piece of a table but its last.
inline constexpr uint64_t kPieceRows = 1024;
inline constexpr uint8_t kNullKind = 0, kNumberKind = 1, kTextKind = 2;

inline bool IsKnownColumnType(uint8_t t) {
  switch (static_cast<ColumnType>(t)) {
    case ColumnType::Boolean:
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Money:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Binary:
    case ColumnType::Ole:
    case ColumnType::Guid:
    case ColumnType::Numeric:
    case ColumnType::BigBinary:
    case ColumnType::Complex:
    case ColumnType::BigInt:
    case ColumnType::ExtDate: return true;
  }
  return false;
}

}  // namespace orvane::stream
