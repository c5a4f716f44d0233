#pragma once
// Board tables as CSV files (RFC 4180), the plain-text form of ovdtool make and export.
//
// The header row names the columns, each `name` or `name:type` with type double, long,
// integer or text; without a type, x, y, r, X and Y are double, Pin and Layer long and
// every other column text. An unquoted empty cell is NULL, a quoted empty cell ("") an
// empty text.

#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/Table.h"

namespace orvane::ovdtool {

struct CsvCell {
  std::string text;
  bool quoted = false;
  size_t line = 0;  // the line the cell starts on, from 1
};

struct CsvRecord {
  size_t line = 0;  // the line the record starts on, from 1
  std::vector<CsvCell> cells;
};

// The records of CSV text: fields separated by commas, records by LF or CRLF (the last
// line break is optional); a field in double quotes may hold commas, line breaks and
// doubled quotes. An open quote at the end or text after a closing quote is an Error
// naming file and line.
Result<std::vector<CsvRecord>> ParseCsv(std::string_view text, const std::string& file);

// The table the CSV text holds, named tableName. A header cell of an unknown type, a row
// of the wrong length, or a number cell that does not read as a number of its column's
// type is an Error naming file, line and column.
Result<Table> TableFromCsv(std::string_view text, const std::string& file,
                           const std::string& tableName);

// Reads the CSV file at path as the table tableName (see TableFromCsv).
Result<Table> ReadCsvTable(const std::string& path, const std::string& tableName);

// The table as CSV text that TableFromCsv reads back to the same columns and values:
// `name:type` headers, numbers in their shortest exact form, NULL as an empty cell and
// an empty text as "".
std::string CsvText(const Table& table);

}  // namespace orvane::ovdtool
