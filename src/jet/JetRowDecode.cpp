#include "jet/JetRowDecode.h"

#include <unordered_set>

#include "jet/JetDecode.h"

namespace orvane::jet {

namespace {

uint32_t Byte(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]);
}

const uint8_t* Data(std::string_view b) {
  return reinterpret_cast<const uint8_t*>(b.data());
}

}  // namespace

RowDecoder::RowDecoder(const JetImage& image, std::string table, StoredLayout layout)
    : image_(image), table_(std::move(table)), layout_(std::move(layout)) {
  fields_.resize(layout_.columns.size());
}

std::string RowDecoder::Where(const StoredColumn& column, size_t rowNumber) const {
  return "table " + table_ + ", row " + std::to_string(rowNumber) + ", column " + column.name;
}

std::string RowDecoder::Text(std::string_view bytes) const {
  return image_.jet3() ? TextFromCodePage1252(Data(bytes), bytes.size())
                       : TextFromJet4(Data(bytes), bytes.size());
}

// The offsets of the row's variable-length columns and the end of their data, read from
// the table that ends at trailer (where the variable column count is); tableStart becomes
// where that table begins. False when they do not fit the row or do not ascend within it.
bool RowDecoder::VariableOffsets(std::string_view row, size_t trailer, size_t& tableStart) {
  offsets_.clear();
  const size_t countSize = image_.jet3() ? 1 : 2;
  if (image_.jet3()) {
    // One byte an offset; each entry of the jump table, stored before the count, names
    // the first column whose offset lies a further 256 bytes on.
    const size_t columns = Byte(row, trailer), stored = (row.size() - 1) / 256;
    if (trailer < countSize + stored + columns + 1) return false;
    const size_t first = trailer - stored - 1;
    tableStart = first - columns;
    const size_t jumps = tableStart / 256 < stored ? stored - 1 : stored;
    size_t used = 0;
    for (size_t i = 0; i <= columns; ++i) {
      while (used < jumps && Byte(row, trailer - 1 - used) == i) ++used;
      offsets_.push_back(Byte(row, first - i) + 256 * used);
    }
  } else {
    const size_t columns = U16At(row, trailer);
    if (trailer < countSize + 2 * (columns + 1)) return false;
    tableStart = trailer - 2 * (columns + 1);
    for (size_t i = 0; i <= columns; ++i) offsets_.push_back(U16At(row, trailer - 2 * (i + 1)));
  }
  for (size_t i = 0; i < offsets_.size(); ++i)
    if (offsets_[i] < countSize || offsets_[i] > tableStart ||
        (i > 0 && offsets_[i] < offsets_[i - 1]))
      return false;
  return true;
}

// Finds each column's bytes in the row; false when the row's own layout is damaged.
bool RowDecoder::Crack(std::string_view row) {
  const size_t countSize = image_.jet3() ? 1 : 2;
  if (row.size() < countSize) return false;
  const size_t columns = image_.jet3() ? Byte(row, 0) : U16At(row, 0);
  const size_t maskSize = (columns + 7) / 8;
  if (row.size() < countSize + maskSize) return false;
  const size_t maskAt = row.size() - maskSize;
  size_t dataEnd = maskAt, variable = 0;
  if (layout_.hasVariableArea) {
    const size_t countBytes = image_.jet3() ? 1 : 2;
    if (maskAt < countSize + countBytes) return false;
    if (!VariableOffsets(row, maskAt - countBytes, dataEnd)) return false;
    variable = offsets_.size() - 1;
  }
  const size_t fixedStored = columns >= variable ? columns - variable : 0;
  for (size_t i = 0; i < layout_.columns.size(); ++i) {
    const StoredColumn& c = layout_.columns[i];
    Field& f = fields_[i];
    f.bit = c.number < columns && (Byte(row, maskAt + c.number / 8) >> (c.number % 8) & 1);
    f.present = false;
    if (c.fixed && c.fixedIndex < fixedStored) {
      f.start = countSize + c.fixedOffset;
      f.length = c.size;
      if (f.start + f.length > dataEnd) return false;
      f.present = f.bit;
    } else if (!c.fixed && c.varIndex < variable) {
      f.start = offsets_[c.varIndex];
      f.length = offsets_[c.varIndex + 1u] - f.start;
      f.present = f.bit;
    }
  }
  return true;
}

std::optional<Error> RowDecoder::Decode(std::string_view row, size_t rowNumber,
                                        std::vector<Value>& values) {
  values.resize(layout_.columns.size());
  if (!Crack(row)) {
    if (layout_.columns.empty())
      return Error{"table " + table_ + ", row " + std::to_string(rowNumber) +
                   ": the row is damaged"};
    return Error{Where(layout_.columns.front(), rowNumber) + ": the row is damaged"};
  }
  for (size_t i = 0; i < layout_.columns.size(); ++i) {
    auto value = Decoded(layout_.columns[i], fields_[i], row, rowNumber);
    if (!value) return value.error();
    values[i] = std::move(*value);
  }
  return std::nullopt;
}

Result<Value> RowDecoder::Decoded(const StoredColumn& column, const Field& field,
                                  std::string_view row, size_t rowNumber) const {
  if (column.type == ColumnType::Boolean) return Value(field.bit ? -1.0 : 0.0);  // Jet's True is -1
  if (!field.present) return Value(Null{});
  const std::string_view bytes = row.substr(field.start, field.length);
  if (column.type == ColumnType::Text) return Value(Text(bytes));
  if (column.type == ColumnType::Memo) {
    if (bytes.empty()) return Value(std::string());
    auto memo = Memo(bytes, Where(column, rowNumber));
    if (!memo) return memo.error();
    return Value(std::move(*memo));
  }
  const auto number = NumberFromJet(column.type, Data(bytes), bytes.size());
  if (!number) return Error{Where(column, rowNumber) + ": the number is cut short"};
  return Value(*number);
}

// The bytes of a row of a long-value page.
std::string_view RowDecoder::LongValueRow(uint32_t pageRow) const {
  const std::string_view page = image_.Page(pageRow >> 8);
  if (page.empty() || page[0] != '\x01') return {};
  return RowBytes(image_, page, pageRow & 0xFF);
}

// A memo value: its 12-byte header gives the length and says whether the text follows
// inline, fills one long-value row, or runs through a chain of them.
Result<std::string> RowDecoder::Memo(std::string_view header, const std::string& where) const {
  constexpr size_t kHeader = 12;
  const Error damaged{where + ": the memo value is damaged"};
  if (header.size() < kHeader) return damaged;
  const uint32_t word = U32At(header, 0);
  const size_t length = word & 0x3FFFFFFF;
  if (word & 0x80000000) {
    if (length > header.size() - kHeader) return damaged;
    return Text(header.substr(kHeader, length));
  }
  if (word & 0x40000000) {
    const std::string_view row = LongValueRow(U32At(header, 4));
    if (row.size() < length) return damaged;
    return Text(row.substr(0, length));
  }
  std::string text;
  uint32_t next = U32At(header, 4);
  // A chain that comes back to a row would run until the memo's length, up to 1 GiB.
  std::unordered_set<uint32_t> visited;
  while (text.size() < length) {
    const std::string_view row =
        next && visited.insert(next).second ? LongValueRow(next) : std::string_view();
    if (row.size() <= 4) return damaged;  // each link must add text
    next = U32At(row, 0);
    text.append(row.substr(4));
  }
  text.resize(length);
  return Text(text);
}

}  // namespace orvane::jet
