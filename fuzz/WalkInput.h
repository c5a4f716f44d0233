#pragma once
// The input of the page-walk fuzz target: the layouts of the tables to read, then the
// image of a Jet file. All integers little-endian:
//
//   u8 tables, tables × (u32 definition page, u8 has variable area, u8 columns,
//                        columns × (u8 type, u16 number, u16 variable index,
//                                   u16 fixed offset, u16 size, u8 fixed, u16 fixed index))
//   the file's bytes

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/JetTables.h"

namespace orvane::fuzz {

struct WalkInput {
  std::vector<BoardTableLayout> tables;
  std::string_view image;
};

inline void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline std::string EncodeWalkInput(const std::vector<BoardTableLayout>& tables,
                                   std::string_view image) {
  std::string out;
  Put(out, static_cast<uint32_t>(tables.size()), 1);
  for (const auto& t : tables) {
    Put(out, t.definitionPage, 4);
    Put(out, t.layout.hasVariableArea, 1);
    Put(out, static_cast<uint32_t>(t.layout.columns.size()), 1);
    for (const auto& c : t.layout.columns) {
      Put(out, static_cast<uint32_t>(c.type), 1);
      Put(out, c.number, 2);
      Put(out, c.varIndex, 2);
      Put(out, c.fixedOffset, 2);
      Put(out, c.size, 2);
      Put(out, c.fixed, 1);
    }
  }
  return out.append(image);
}

// Reads bytes from the front of an input.
class InputReader {
 public:
  explicit InputReader(std::string_view bytes) : rest_(bytes) {}
  std::optional<uint32_t> Get(int bytes) {
    if (rest_.size() < static_cast<size_t>(bytes)) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= uint32_t{static_cast<unsigned char>(rest_[i])} << (8 * i);
    rest_.remove_prefix(static_cast<size_t>(bytes));
    return value;
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

inline std::optional<WalkInput> DecodeWalkInput(std::string_view bytes) {
  InputReader in(bytes);
  WalkInput input;
  const auto tables = in.Get(1);
  if (!tables || *tables > 4) return std::nullopt;
  for (uint32_t t = 0; t < *tables; ++t) {
    BoardTableLayout table;
    table.name = "table" + std::to_string(t);
    const auto page = in.Get(4), variable = in.Get(1), columns = in.Get(1);
    if (!columns) return std::nullopt;
    table.definitionPage = *page;
    table.layout.hasVariableArea = *variable != 0;
    for (uint32_t c = 0; c < *columns; ++c) {
      const auto type = in.Get(1), number = in.Get(2), var = in.Get(2), offset = in.Get(2),
                 size = in.Get(2), fixed = in.Get(1);
      if (!fixed) return std::nullopt;
      table.layout.columns.push_back({"c" + std::to_string(c), static_cast<ColumnType>(*type),
                                      static_cast<uint16_t>(*number), static_cast<uint16_t>(*var),
                                      static_cast<uint16_t>(*offset), static_cast<uint16_t>(*size),
                                      *fixed != 0});
    }
    input.tables.push_back(std::move(table));
  }
  input.image = in.rest();
  return input;
}

}  // namespace orvane::fuzz
