#include "jet/JetRowDecode.h"

#include <algorithm>

#include "jet/JetDecode.h"
#include "jet/JetDefinition.h"
#include "jet/JetExactText.h"

namespace orvane::jet {

namespace {

uint32_t Byte(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]);
}

const uint8_t* Data(std::string_view b) {
  return reinterpret_cast<const uint8_t*>(b.data());
}

bool IsCompressed(std::string_view text) {
  return text.size() >= 2 && text[0] == '\xFF' && text[1] == '\xFE';
}

bool IsIntegerType(ColumnType type) {
  return type == ColumnType::Byte || type == ColumnType::Integer || type == ColumnType::Long ||
         type == ColumnType::BigInt;
}

}  // namespace

std::string TextOf(const JetImage& image, std::string_view bytes) {
  return image.jet3() ? TextFromCodePage(image.codePage(), Data(bytes), bytes.size())
                      : TextFromJet4(Data(bytes), bytes.size());
}

RowDecoder::RowDecoder(const JetImage& image, std::string table, StoredLayout layout, bool exact)
    : image_(image), table_(std::move(table)), layout_(std::move(layout)), exact_(exact) {
  fields_.resize(layout_.columns.size());
  for (const StoredColumn& c : layout_.columns) kinds_.push_back(KindOf(c));
}

// How a column's values are decoded, found once for the table rather than for each value.
RowDecoder::Kind RowDecoder::KindOf(const StoredColumn& c) const {
  if (c.type == ColumnType::Boolean) return Kind::Boolean;
  if (c.calculated || IsLongValue(c)) return Kind::Wrapped;
  if (c.type == ColumnType::Text || c.type == ColumnType::Memo) return Kind::Text;
  const bool exactText = exact_ && (c.type == ColumnType::Money || c.type == ColumnType::DateTime ||
                                    c.type == ColumnType::BigInt);
  return IsNumberType(c.type) && !exactText ? Kind::Number : Kind::Exact;
}

std::string RowDecoder::Where(const StoredColumn& column, size_t rowNumber) const {
  return "table " + table_ + ", row " + std::to_string(rowNumber) + ", column " + column.name;
}

std::string RowDecoder::Text(std::string_view bytes) const {
  return TextOf(image_, bytes);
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
  // Access does not always end the variable-length data where the table of its offsets
  // begins (7 of 125 real files have rows with bytes between), so that is not required.
  return true;
}

// Finds each column's bytes in the row; false when the row's own layout is damaged.
bool RowDecoder::Crack(std::string_view row) {
  const size_t countSize = image_.jet3() ? 1 : 2;
  if (row.size() < countSize) return false;
  const size_t columns = image_.jet3() ? Byte(row, 0) : U16At(row, 0);
  if (columns > layout_.columnSlots) return false;
  const size_t maskSize = (columns + 7) / 8;
  if (row.size() < countSize + maskSize) return false;
  const size_t maskAt = row.size() - maskSize;
  size_t dataEnd = maskAt, variable = 0;
  if (layout_.hasVariableArea) {
    const size_t countBytes = image_.jet3() ? 1 : 2;
    if (maskAt < countSize + countBytes) return false;
    if (!VariableOffsets(row, maskAt - countBytes, dataEnd)) return false;
    variable = offsets_.size() - 1;
    if (variable > layout_.variableSlots) return false;
  }
  // The fixed-length area ends where the variable-length data begins.
  const size_t fixedEnd = variable > 0 ? offsets_.front() : dataEnd;
  for (size_t i = 0; i < layout_.columns.size(); ++i) {
    const StoredColumn& c = layout_.columns[i];
    Field& f = fields_[i];
    // A column whose number the row does not count was added after the row was stored.
    const bool counted = c.number < columns;
    f.bit = counted && (Byte(row, maskAt + c.number / 8) >> (c.number % 8) & 1);
    f.present = false;
    if (!counted || c.type == ColumnType::Boolean) continue;  // a Boolean's value is its bit
    if (c.fixed) {
      f.start = countSize + c.fixedOffset;
      f.length = c.size;
      if (f.start + f.length > fixedEnd) return false;
      f.present = f.bit;
    } else if (c.varIndex < variable) {
      f.start = offsets_[c.varIndex];
      f.length = offsets_[c.varIndex + 1u] - f.start;
      f.present = f.bit;
    }
  }
  return true;
}

Status RowDecoder::Decode(std::string_view row, size_t rowNumber, std::vector<Value>& values) {
  values.resize(layout_.columns.size());
  if (!Crack(row)) {
    if (layout_.columns.empty())
      return Error{"table " + table_ + ", row " + std::to_string(rowNumber) +
                   ": the row is damaged"};
    return Error{Where(layout_.columns.front(), rowNumber) + ": the row is damaged"};
  }
  for (size_t i = 0; i < layout_.columns.size(); ++i) {
    auto value = Decoded(layout_.columns[i], kinds_[i], fields_[i], row, rowNumber);
    if (!value) return value.error();
    values[i] = std::move(*value);
  }
  return Status::Ok();
}

Result<Value> RowDecoder::Decoded(const StoredColumn& column, Kind kind, const Field& field,
                                  std::string_view row, size_t rowNumber) {
  // Numbers and texts, nearly every value of a board, are decoded here; the rest apart.
  if (kind == Kind::Boolean) return Value(field.bit ? -1.0 : 0.0);  // Jet's True is -1
  if (!field.present) return Value(Null{});
  const std::string_view bytes = row.substr(field.start, field.length);
  if (kind == Kind::Number) {
    const auto number = NumberFromJet(column.type, Data(bytes), bytes.size());
    if (number) return Value(*number);
  }
  if (kind == Kind::Text && (IsCompressed(bytes) || image_.jet3() || bytes.size() % 2 == 0))
    return Value(TextOf(image_, bytes));
  if (kind == Kind::Wrapped) return Unwrapped(column, bytes, rowNumber);
  return Plain(column, kind, bytes, rowNumber);
}

bool RowDecoder::DecodesRowsApart(const StoredLayout& layout) {
  return std::none_of(layout.columns.begin(), layout.columns.end(), IsLongValue);
}

bool RowDecoder::IsLongValue(const StoredColumn& column) {
  // A calculated text of no stated length lies on long-value pages as memos do.
  return column.type == ColumnType::Memo || column.type == ColumnType::Ole ||
         (column.calculated && column.type == ColumnType::Text && column.size == 0);
}

// A value whose bytes are not in the row as they are: a long value, or a calculated one
// inside its wrapper, or both.
Result<Value> RowDecoder::Unwrapped(const StoredColumn& column, std::string_view bytes,
                                    size_t rowNumber) {
  std::string longValue, whole;
  if (IsLongValue(column)) {
    if (bytes.empty())
      return column.type == ColumnType::Memo ? Value(std::string()) : Value(Null{});
    auto value = LongValue(bytes, Where(column, rowNumber));
    if (!value) return value.error();
    longValue = std::move(*value);
    bytes = longValue;
  }
  if (column.calculated) {
    // The value sits in a wrapper that gives its length at 16 and the value from 20.
    constexpr size_t kLengthAt = 16, kValueAt = 20;
    if (bytes.size() < kValueAt || U32At(bytes, kLengthAt) > bytes.size() - kValueAt)
      return Error{Where(column, rowNumber) + ": the calculated value is damaged"};
    bytes = bytes.substr(kValueAt, U32At(bytes, kLengthAt));
    if (bytes.empty() && column.type != ColumnType::Text) return Value(Null{});
    const size_t size = FixedSizeOf(column.type);
    if (IsIntegerType(column.type) && bytes.size() < size) {
      // A calculated whole number may be stored in fewer bytes than its type has (a Yes/No
      // expression in one): sign-extended, it is the same number.
      const bool negative = !bytes.empty() && (bytes.back() & 0x80);
      whole.assign(bytes);
      whole.resize(size, negative ? '\xFF' : '\0');
      bytes = whole;
    }
  }
  const bool text = column.type == ColumnType::Text || column.type == ColumnType::Memo;
  return Plain(column,
               text                        ? Kind::Text
               : IsNumberType(column.type) ? Kind::Number
                                           : Kind::Exact,
               bytes, rowNumber);
}

Result<Value> RowDecoder::Plain(const StoredColumn& column, Kind kind, std::string_view bytes,
                                size_t rowNumber) const {
  if (kind == Kind::Text) {
    // Jet 4 keeps text as two bytes a character unless it starts with the marker of the
    // compressed form: an odd length is a text cut or run on.
    const bool compressed = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    if (!image_.jet3() && !compressed && bytes.size() % 2 != 0)
      return Error{Where(column, rowNumber) +
                   ": the text is damaged (it ends in half a character)"};
    return Value(TextOf(image_, bytes));
  }
  if (kind == Kind::Number) {
    const auto number = NumberFromJet(column.type, Data(bytes), bytes.size());
    if (!number)
      return Error{Where(column, rowNumber) + ": the number is cut short (" +
                   std::to_string(bytes.size()) + " bytes)"};
    return Value(*number);
  }
  auto text = ExactText(column.type, column.scale, Data(bytes), bytes.size());
  // A calculated value in a form of its own is shown as its bytes rather than lost.
  if (!text && column.calculated)
    text = ExactText(ColumnType::Binary, 0, Data(bytes), bytes.size());
  if (!text)
    return Error{Where(column, rowNumber) + ": the value is cut short (" +
                 std::to_string(bytes.size()) + " bytes)"};
  return Value(std::move(*text));
}

// The bytes of a row of a long-value page, each row taken once in the table: a long value
// whose pointer leads to a row another one holds, or to a page that holds none, is
// damaged.
std::string_view RowDecoder::LongValueRow(uint32_t pageRow) {
  const std::string_view page = image_.Page(pageRow >> 8);
  if (page.size() < 8 || page[0] != '\x01' || page.substr(4, 4) != "LVAL") return {};
  if (!longValueRows_.insert(pageRow).second) return {};
  return RowBytes(image_, page, pageRow & 0xFF);
}

// A long value (memo or OLE): its 12-byte header gives the length and says whether the
// bytes follow inline, fill one long-value row, or run through a chain of them.
Result<std::string> RowDecoder::LongValue(std::string_view header, const std::string& where) {
  constexpr size_t kHeader = 12;
  const Error damaged{where + ": the memo value is damaged"};
  if (header.size() < kHeader) return damaged;
  const uint32_t word = U32At(header, 0);
  const size_t length = word & 0x3FFFFFFF;
  if (word & 0x80000000) {
    if (length > header.size() - kHeader) return damaged;
    return std::string(header.substr(kHeader, length));
  }
  if (word & 0x40000000) {
    const std::string_view row = LongValueRow(U32At(header, 4));
    if (row.size() != length) return damaged;
    return std::string(row);
  }
  std::string text;
  uint32_t next = U32At(header, 4);
  // Each row of the chain is taken once, so a chain that comes back to a row ends.
  while (text.size() < length) {
    const std::string_view row = next ? LongValueRow(next) : std::string_view();
    if (row.size() <= 4) return damaged;  // each link must add bytes
    next = U32At(row, 0);
    text.append(row.substr(4));
  }
  // The last link ends the chain and holds the last bytes of the value.
  if (next != 0 || text.size() != length) return damaged;
  return text;
}

}  // namespace orvane::jet
