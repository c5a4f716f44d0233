// ovdtool tables FILE and ovdtool dump FILE TABLE [--json]: any Jet file's tables and rows,
// read by the board reader process as a board is.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "JsonWriter.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "reader/BoardFileReader.h"
#include "report/CsvLine.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kTablesUsage = "usage: ovdtool tables FILE\n";
constexpr const char* kDumpUsage = "usage: ovdtool dump FILE TABLE [--json]\n";

const char* TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Boolean: return "boolean";
    case ColumnType::Byte: return "byte";
    case ColumnType::Integer: return "integer";
    case ColumnType::Long: return "long";
    case ColumnType::Money: return "money";
    case ColumnType::Single: return "single";
    case ColumnType::Double: return "double";
    case ColumnType::DateTime: return "datetime";
    case ColumnType::Binary: return "binary";
    case ColumnType::Text: return "text";
    case ColumnType::Ole: return "ole";
    case ColumnType::Memo: return "memo";
    case ColumnType::Guid: return "guid";
    case ColumnType::Numeric: return "numeric";
    case ColumnType::BigBinary: return "bigbinary";
    case ColumnType::Complex: return "complex";
    case ColumnType::BigInt: return "bigint";
    case ColumnType::ExtDate: return "extdatetime";
  }
  return "unknown";
}

// The file read by the reader process with the request given.
Result<Tables> ReadWith(const std::string& file, std::vector<std::string> request) {
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  options.readerArguments = std::move(request);
  options.stream = TableDumpLimits();
  return ReadBoardFile(file, options);
}

// What ovdtool info prints for a file that cannot be loaded.
int FailAsInfo(const std::string& file, const Error& error) {
  ToolBoard board;
  std::error_code unknown;
  const LoadResult result{false, std::filesystem::exists(file, unknown)
                                     ? "Can't load the board file " + file + ": " + error.message
                                     : "Can't find the file " + file};
  std::fputs(LoadInfoJson(file, board, result, false).c_str(), stdout);
  return kFailed;
}

// A number as JSON and CSV print it: integers as integers, a single in the shortest form
// that reads back to the same single, a double to the same double.
std::string NumberText(double value, ColumnType type) {
  char buffer[64];
  char* end = buffer;
  if (!std::isfinite(value)) return "null";
  if (type == ColumnType::Single)
    end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
  else if (type == ColumnType::Double)
    end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  else
    end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int64_t>(value)).ptr;
  return std::string(buffer, end);
}

void JsonValue(JsonWriter& j, const Value& value, ColumnType type) {
  if (IsNull(value)) return j.Null();
  if (type == ColumnType::Boolean) return j.Bool(std::get<double>(value) != 0);
  if (const auto* number = std::get_if<double>(&value))
    return j.NumberText(NumberText(*number, type));
  if (type == ColumnType::BigInt) return j.NumberText(std::get<std::string>(value));
  j.String(std::get<std::string>(value));
}

std::string CsvValue(const Value& value, ColumnType type) {
  if (IsNull(value)) return {};
  if (type == ColumnType::Boolean) return std::get<double>(value) != 0 ? "true" : "false";
  if (const auto* number = std::get_if<double>(&value)) return NumberText(*number, type);
  return CsvField(std::get<std::string>(value));
}

void PrintJsonRows(const Table& table) {
  for (const auto& row : table.rows) {
    JsonWriter j;
    j.BeginArray();
    for (size_t c = 0; c < row.size(); ++c) JsonValue(j, row[c], table.columns[c].type);
    j.EndArray();
    std::fputs((j.Text() + "\n").c_str(), stdout);
  }
}

void PrintCsvRows(const Table& table) {
  std::string line;
  for (size_t c = 0; c < table.columns.size(); ++c)
    line += (c ? "," : "") + CsvField(table.columns[c].name);
  std::fputs((line + "\n").c_str(), stdout);
  for (const auto& row : table.rows) {
    line.clear();
    for (size_t c = 0; c < row.size(); ++c)
      line += (c ? "," : "") + CsvValue(row[c], table.columns[c].type);
    std::fputs((line + "\n").c_str(), stdout);
  }
}

int Written() {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kOk;
  std::perror("ovdtool: cannot write the output");
  return kFailed;
}

// The reader's listing, a row per column of each table, as one JSON object.
void PrintTables(const std::string& file, const Table& listing) {
  JsonWriter j;
  j.BeginObject();
  j.Key("file"), j.String(file);
  j.Key("tables");
  j.BeginArray();
  std::string open;
  for (size_t r = 0; r < listing.rows.size(); ++r) {
    const auto& row = listing.rows[r];
    const std::string& name = std::get<std::string>(row[0]);
    if (r == 0 || name != open) {
      if (r > 0) j.EndArray(), j.EndObject();
      open = name;
      const double rows = std::get<double>(row[1]), stated = std::get<double>(row[2]);
      j.BeginObject();
      j.Key("name"), j.String(name);
      j.Key("rows"), j.Number(rows);
      if (stated != rows) j.Key("definitionRows"), j.Number(stated);
      j.Key("columns");
      j.BeginArray();
    }
    if (IsNull(row[3])) continue;
    j.BeginObject();
    j.Key("name"), j.String(std::get<std::string>(row[3]));
    j.Key("type"), j.String(TypeName(static_cast<ColumnType>(std::get<double>(row[4]))));
    j.EndObject();
  }
  if (!listing.rows.empty()) j.EndArray(), j.EndObject();
  j.EndArray();
  j.EndObject();
  std::fputs((j.Text() + "\n").c_str(), stdout);
}

}  // namespace

int TablesOf(const Args& args) {
  if (args.size() != 1 || args[0].rfind("-", 0) == 0)
    return PrintUsage(kTablesUsage, AsksForHelp(args));
  auto tables = ReadWith(args[0], {"--tables"});
  if (!tables) return FailAsInfo(args[0], tables.error());
  if (tables->size() != 1 || tables->front().columns.size() != 5)
    return FailAsInfo(args[0], Error{"the board reader sent no list of tables"});
  PrintTables(args[0], tables->front());
  return Written();
}

int Dump(const Args& args) {
  const bool json = args.size() == 3 && args[2] == "--json";
  const bool named = args.size() >= 2 && args[0].rfind("-", 0) != 0 && args[1].rfind("-", 0) != 0;
  if ((args.size() != 2 && !json) || !named) return PrintUsage(kDumpUsage, AsksForHelp(args));
  auto tables = ReadWith(args[0], {"--dump", args[1]});
  if (!tables || tables->size() != 1) {
    const std::string why = tables ? "the board reader sent no table" : tables.error().message;
    std::fprintf(stderr, "ovdtool dump: %s: %s\n", args[0].c_str(), why.c_str());
    return kFailed;
  }
  json ? PrintJsonRows(tables->front()) : PrintCsvRows(tables->front());
  return Written();
}

}  // namespace orvane::ovdtool
