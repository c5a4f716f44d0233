#include "Csv.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"
#include "report/CsvLine.h"

namespace orvane::ovdtool {

namespace {

class CsvParser {
 public:
  CsvParser(std::string_view text, const std::string& file) : text_(text), file_(file) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);  // a UTF-8 byte order mark
  }
  Result<std::vector<CsvRecord>> Records();

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool AtLineBreak() const {
    return !AtEnd() && (text_[pos_] == '\n' || text_.substr(pos_, 2) == "\r\n");
  }
  bool AtFieldEnd() const { return AtEnd() || text_[pos_] == ',' || AtLineBreak(); }
  void SkipLineBreak() {
    pos_ += text_[pos_] == '\r' ? 2 : 1;
    ++line_;
  }
  Error At(size_t line, const std::string& what) const {
    return Error{file_ + ", line " + std::to_string(line) + ": " + what};
  }
  Result<CsvCell> QuotedCell();
  CsvCell PlainCell();

  std::string_view text_;
  const std::string& file_;
  size_t pos_ = 0;
  size_t line_ = 1;
};

Result<CsvCell> CsvParser::QuotedCell() {
  const size_t startLine = line_;
  CsvCell cell{{}, true, line_};
  ++pos_;  // the opening quote
  for (;;) {
    if (AtEnd()) return At(startLine, "a quoted cell is not closed");
    const char c = text_[pos_++];
    if (c == '"') {
      if (AtEnd() || text_[pos_] != '"') break;
      ++pos_;  // a doubled quote stands for one
    } else if (c == '\n') {
      ++line_;
    }
    cell.text += c;
  }
  if (!AtFieldEnd()) return At(line_, "text follows the closing quote of a cell");
  return cell;
}

CsvCell CsvParser::PlainCell() {
  const size_t start = pos_;
  while (!AtFieldEnd()) ++pos_;
  return CsvCell{std::string(text_.substr(start, pos_ - start)), false, line_};
}

Result<std::vector<CsvRecord>> CsvParser::Records() {
  std::vector<CsvRecord> records;
  while (!AtEnd()) {
    CsvRecord record{line_, {}};
    for (;;) {
      if (!AtEnd() && text_[pos_] == '"') {
        auto cell = QuotedCell();
        if (!cell) return cell.error();
        record.cells.push_back(std::move(*cell));
      } else {
        record.cells.push_back(PlainCell());
      }
      if (AtEnd() || AtLineBreak()) break;
      ++pos_;  // the comma
    }
    if (!AtEnd()) SkipLineBreak();
    records.push_back(std::move(record));
  }
  return records;
}

struct TypeName {
  const char* name;
  ColumnType type;
};
constexpr TypeName kTypeNames[] = {{"double", ColumnType::Double},
                                   {"long", ColumnType::Long},
                                   {"integer", ColumnType::Integer},
                                   {"text", ColumnType::Text}};

ColumnType DefaultType(const std::string& name) {
  for (const char* d : {"x", "y", "r", "X", "Y"})
    if (name == d) return ColumnType::Double;
  if (name == "Pin" || name == "Layer") return ColumnType::Long;
  return ColumnType::Text;
}

Result<Column> HeaderColumn(const std::string& cell, const std::string& where) {
  const size_t colon = cell.rfind(':');
  Column column{cell, DefaultType(cell)};
  if (colon != std::string::npos) {
    const std::string type = cell.substr(colon + 1);
    column.name = cell.substr(0, colon);
    bool known = false;
    for (const auto& t : kTypeNames)
      if (type == t.name) column.type = t.type, known = true;
    if (!known)
      return Error{where + ": unknown column type \"" + type +
                   "\" (double, long, integer or text)"};
  }
  if (column.name.empty()) return Error{where + ": the column has no name"};
  return column;
}

Result<double> NumberCell(std::string_view text, ColumnType type, const std::string& where) {
  // from_chars takes no plus sign; one in front of a digit is fine.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  const char* end = text.data() + text.size();
  if (type == ColumnType::Double) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end && !text.empty()) return value;
    return Error{where + ": \"" + std::string(text) + "\" is not a number"};
  }
  const bool isLong = type == ColumnType::Long;
  const int64_t low = isLong ? -2147483648LL : -32768, high = isLong ? 2147483647 : 32767;
  int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high)
    return static_cast<double>(value);
  return Error{where + ": \"" + std::string(text) + "\" is not a whole number from " +
               std::to_string(low) + " to " + std::to_string(high)};
}

Result<Value> CellValue(const CsvCell& cell, ColumnType type, const std::string& where) {
  if (!cell.quoted && cell.text.empty()) return Value(Null{});
  if (type == ColumnType::Text) return Value(cell.text);
  auto number = NumberCell(cell.text, type, where);
  if (!number) return number.error();
  return Value(*number);
}

// The CSV type of a column read from a board file: the smallest of ours that holds
// every value of its Jet type.
const char* CsvTypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Long: return "long";
    case ColumnType::Integer:
    case ColumnType::Byte:
    case ColumnType::Boolean: return "integer";
    case ColumnType::Text:
    case ColumnType::Memo: return "text";
    default: return "double";
  }
}

// Whole-number columns are written as integers, which "long" and "integer" columns read;
// every other number in its shortest form that reads back to the same double.
std::string NumberText(double value, ColumnType type) {
  const std::string_view csvType = CsvTypeName(type);
  const bool whole = (csvType == "long" || csvType == "integer") && std::trunc(value) == value &&
                     std::fabs(value) < 1e18;
  char buffer[64];
  const auto end =
      whole ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value)).ptr
            : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string CellText(const Value& value, ColumnType type) {
  if (const auto* text = std::get_if<std::string>(&value)) return CsvField(*text);
  if (const auto* number = std::get_if<double>(&value)) return NumberText(*number, type);
  return {};
}

std::string Where(const std::string& file, size_t line, const std::string& column) {
  return file + ", line " + std::to_string(line) + ", column " + column;
}

}  // namespace

Result<std::vector<CsvRecord>> ParseCsv(std::string_view text, const std::string& file) {
  return CsvParser(text, file).Records();
}

Result<Table> TableFromCsv(std::string_view text, const std::string& file,
                           const std::string& tableName) {
  auto records = ParseCsv(text, file);
  if (!records) return records.error();
  if (records->empty()) return Error{file + " is empty; it needs a header row"};
  Table table{tableName, {}, {}};
  const CsvRecord& header = records->front();
  for (size_t i = 0; i < header.cells.size(); ++i) {
    const CsvCell& cell = header.cells[i];
    auto column = HeaderColumn(cell.text, Where(file, cell.line, std::to_string(i + 1)));
    if (!column) return column.error();
    table.columns.push_back(std::move(*column));
  }
  table.rows.reserve(records->size() - 1);
  for (size_t r = 1; r < records->size(); ++r) {
    const CsvRecord& record = (*records)[r];
    if (record.cells.size() != table.columns.size())
      return Error{file + ", line " + std::to_string(record.line) + ": " +
                   std::to_string(record.cells.size()) + " cells, but the header names " +
                   std::to_string(table.columns.size()) + " columns"};
    std::vector<Value> row;
    row.reserve(record.cells.size());
    for (size_t c = 0; c < record.cells.size(); ++c) {
      const Column& column = table.columns[c];
      const CsvCell& cell = record.cells[c];
      auto value = CellValue(cell, column.type, Where(file, cell.line, column.name));
      if (!value) return value.error();
      row.push_back(std::move(*value));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

Result<Table> ReadCsvTable(const std::string& path, const std::string& tableName) {
  std::ifstream in(platform::PathOf(path), std::ios::binary);
  if (!in) return Error{"cannot read " + path};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error{"cannot read " + path};
  return TableFromCsv(text.str(), path, tableName);
}

std::string CsvText(const Table& table) {
  std::string out;
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const Column& column = table.columns[c];
    if (c) out += ',';
    out += CsvField(column.name + ":" + CsvTypeName(column.type));
  }
  out += '\n';
  for (const auto& row : table.rows) {
    for (size_t c = 0; c < row.size() && c < table.columns.size(); ++c) {
      if (c) out += ',';
      out += CellText(row[c], table.columns[c].type);
    }
    out += '\n';
  }
  return out;
}

}  // namespace orvane::ovdtool
