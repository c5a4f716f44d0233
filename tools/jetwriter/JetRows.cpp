#include "jetwriter/JetRows.h"

#include <cmath>
#include <optional>

#include "jetwriter/JetText.h"

namespace orvane::jet {

namespace {

constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxColumns = 255;

uint16_t FixedSize(uint8_t type) {
  switch (type) {
    case kInteger: return 2;
    case kLong: return 4;
    case kDouble: return 8;
    default: return 0;
  }
}

Result<std::u16string> StoredName(const std::string& name, const std::string& what) {
  auto units = Utf16FromUtf8(name);
  if (!units) return Error{what + " is not valid UTF-8 text"};
  if (units->empty()) return Error{what + " has an empty name"};
  if (units->size() > kMaxNameLength)
    return Error{what + " has a name longer than " + std::to_string(kMaxNameLength) +
                 " characters"};
  return *units;
}

std::string Where(const TableLayout& layout, size_t rowNumber, const ColumnLayout& column) {
  return "table " + layout.name + ", row " + std::to_string(rowNumber) + ", column " + column.name;
}

// A whole number within [low, high], or nullopt.
std::optional<int64_t> WholeNumber(double value, double low, double high) {
  if (!(value >= low && value <= high) || std::trunc(value) != value) return std::nullopt;
  return static_cast<int64_t>(value);
}

Result<Bytes> StoredNumber(const ColumnLayout& column, double value, const std::string& where) {
  Bytes out(column.length);
  if (column.type == kDouble) {
    PutDouble(out.data(), value);
    return out;
  }
  const bool isLong = column.type == kLong;
  const auto whole = isLong ? WholeNumber(value, -2147483648.0, 2147483647.0)
                            : WholeNumber(value, -32768.0, 32767.0);
  if (!whole)
    return Error{where + ": " + (isLong ? "a Long" : "an Integer") +
                 " column holds whole numbers from " +
                 (isLong ? "-2147483648 to 2147483647" : "-32768 to 32767")};
  if (isLong)
    Put32(out.data(), static_cast<uint32_t>(*whole));
  else
    Put16(out.data(), static_cast<uint16_t>(*whole));
  return out;
}

Result<Bytes> StoredValue(const ColumnLayout& column, const Value& value,
                          const std::string& where) {
  if (column.type == kText) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return Error{where + ": a number in a text column"};
    auto units = Utf16FromUtf8(*text);
    if (!units) return Error{where + ": the text is not valid UTF-8"};
    if (units->size() > kMaxTextLength)
      return Error{where + ": the text is " + std::to_string(units->size()) +
                   " characters long, but a Jet text column holds at most " +
                   std::to_string(kMaxTextLength)};
    auto stored = StoredText(*units, 2 * kMaxTextLength);
    if (!stored) return Error{where + ": " + stored.error().message};
    return stored;
  }
  const auto* number = std::get_if<double>(&value);
  if (!number || column.type == kOle) return Error{where + ": a text in a number column"};
  return StoredNumber(column, *number, where);
}

void AppendVariableTable(Bytes& row, const std::vector<uint16_t>& offsets) {
  Append16(row, static_cast<uint32_t>(row.size()));  // end of the variable-length data
  for (size_t i = offsets.size(); i-- > 0;) Append16(row, offsets[i]);
  Append16(row, static_cast<uint32_t>(offsets.size()));
}

// Takes a deleted column's number and its room in the row.
void LeaveGap(TableLayout& layout, const ColumnGap& gap) {
  ++layout.columnSlots;
  if (gap.fixed)
    layout.fixedSize = static_cast<uint16_t>(layout.fixedSize + 8);
  else
    ++layout.varCount;
}

}  // namespace

bool SameName(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

Result<TableLayout> LayOutTable(const std::string& name, const std::vector<ColumnSpec>& columns,
                                const std::vector<ColumnGap>& gaps) {
  TableLayout layout;
  layout.name = name;
  auto stored = StoredName(name, "a table");
  if (!stored) return stored.error();
  layout.storedName = *stored;
  if (columns.empty() || columns.size() > kMaxColumns)
    return Error{"table " + name + " must have 1 to " + std::to_string(kMaxColumns) + " columns"};
  const auto gapsBefore = [&](size_t index) {
    for (const ColumnGap& gap : gaps)
      if (gap.before == index) LeaveGap(layout, gap);
  };
  for (const auto& given : columns) {
    gapsBefore(layout.columns.size());
    ColumnLayout column;
    column.name = given.name;
    auto storedColumn = StoredName(given.name, "a column of table " + name);
    if (!storedColumn) return storedColumn.error();
    column.storedName = *storedColumn;
    for (const auto& other : layout.columns)
      if (SameName(other.name, column.name))
        return Error{"table " + name + " has two columns named " + given.name};
    column.type = given.type;
    column.liveNumber = static_cast<uint16_t>(layout.columns.size());
    column.number = layout.columnSlots++;
    // A Yes/No column is fixed but takes no bytes: its value is its bit in the null mask.
    column.fixed = FixedSize(given.type) > 0 || given.type == kBoolean;
    if (given.type == kBoolean) {
      column.length = 1;  // as Access records it; the value is the mask bit
    } else if (column.fixed) {
      column.length = FixedSize(given.type);
      column.fixedOffset = layout.fixedSize;
      layout.fixedSize = static_cast<uint16_t>(layout.fixedSize + column.length);
    } else {
      column.length = given.type == kText ? 2 * kMaxTextLength : 0;
      column.varIndex = layout.varCount++;
    }
    layout.columns.push_back(std::move(column));
  }
  gapsBefore(layout.columns.size());
  return layout;
}

Result<std::vector<ColumnSpec>> ColumnSpecsOf(const Table& table) {
  std::vector<ColumnSpec> specs;
  for (const auto& column : table.columns) {
    switch (column.type) {
      case ColumnType::Double: specs.push_back({column.name, kDouble}); break;
      case ColumnType::Long: specs.push_back({column.name, kLong}); break;
      case ColumnType::Integer: specs.push_back({column.name, kInteger}); break;
      case ColumnType::Boolean: specs.push_back({column.name, kBoolean}); break;
      case ColumnType::Text: specs.push_back({column.name, kText}); break;
      default:
        return Error{"table " + table.name + ", column " + column.name +
                     ": only Double, Long, Integer, Yes/No and Text columns can be written"};
    }
  }
  return specs;
}

Result<Bytes> EncodeRow(const TableLayout& layout, const std::vector<Value>& row,
                        size_t rowNumber) {
  if (row.size() != layout.columns.size())
    return Error{"table " + layout.name + ", row " + std::to_string(rowNumber) + " has " +
                 std::to_string(row.size()) + " values for " +
                 std::to_string(layout.columns.size()) + " columns"};
  Bytes out;
  Append16(out, layout.columnSlots);
  out.resize(2 + layout.fixedSize);
  Bytes nullMask((layout.columnSlots + 7) / 8);
  // A deleted column's slot keeps no bytes: its offset is the next one's.
  std::vector<uint16_t> varOffsets(layout.varCount, 0xFFFF);
  const auto fillSlots = [&](size_t upTo) {
    for (size_t v = 0; v < upTo; ++v)
      if (varOffsets[v] == 0xFFFF) varOffsets[v] = static_cast<uint16_t>(out.size());
  };
  for (size_t i = 0; i < row.size(); ++i) {
    const auto& column = layout.columns[i];
    if (!column.fixed) fillSlots(column.varIndex + 1u);
    if (IsNull(row[i])) continue;  // a NULL leaves its fixed slot zeroed, its mask bit 0
    if (column.type == kBoolean) {
      const auto* yes = std::get_if<double>(&row[i]);
      if (!yes) return Error{Where(layout, rowNumber, column) + ": a text in a Yes/No column"};
      if (*yes != 0) nullMask[column.number / 8] |= static_cast<uint8_t>(1u << (column.number % 8));
      continue;
    }
    auto stored = StoredValue(column, row[i], Where(layout, rowNumber, column));
    if (!stored) return stored.error();
    if (column.fixed)
      std::copy(stored->begin(), stored->end(), out.begin() + 2 + column.fixedOffset);
    else
      out.insert(out.end(), stored->begin(), stored->end());
    nullMask[column.number / 8] |= static_cast<uint8_t>(1u << (column.number % 8));
  }
  fillSlots(varOffsets.size());
  if (layout.varCount > 0) AppendVariableTable(out, varOffsets);
  out.insert(out.end(), nullMask.begin(), nullMask.end());
  return out;
}

}  // namespace orvane::jet
