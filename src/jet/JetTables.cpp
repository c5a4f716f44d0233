#include "jet/JetTables.h"

#include <strings.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jet/JetCatalog.h"
#include "jet/JetDecode.h"
#include "jet/JetDefinition.h"
#include "jet/JetHeader.h"
#include "jet/JetImage.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowDecode.h"
#include "platform/Files.h"
#include "reader/JetFileCheck.h"

namespace orvane {

namespace {

constexpr const char* kBoardTables[] = {"layout", "pin", "Nail"};

// The column types a board is read with; columns of other types (OLE, binary, GUID,
// decimal) are left out, as the board tables have no use for them.
bool BoardType(ColumnType type) {
  switch (type) {
    case ColumnType::Boolean:
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Money:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
    case ColumnType::Text:
    case ColumnType::Memo: return true;
    default: return false;
  }
}

jet::StoredLayout BoardColumns(jet::StoredLayout layout) {
  std::erase_if(layout.columns, [](const jet::StoredColumn& c) { return !BoardType(c.type); });
  return layout;
}

std::vector<Column> ColumnsOf(const jet::StoredLayout& layout) {
  std::vector<Column> columns;
  for (const auto& c : layout.columns) columns.push_back({c.name, c.type});
  return columns;
}

// A file's bytes, decoded where the file is RC4-encoded, and what they are.
struct OpenFile {
  std::string bytes;
  JetFileInfo file;
  uint16_t codePage = 1252;
  std::vector<jet::CatalogTable> tables;

  jet::JetImage Image() const { return jet::JetImage(bytes, file, codePage); }
};

Result<std::unique_ptr<OpenFile>> OpenBytes(std::string bytes) {
  auto open = std::make_unique<OpenFile>();
  open->bytes = std::move(bytes);
  const auto file = CheckJetHeader(open->bytes, open->bytes.size());
  if (!file) return file.error();
  open->file = *file;
  const auto header = jet::ReadJetHeader(open->bytes, open->file);
  if (!header) return header.error();
  if (open->file.version == 0 && !jet::KnownCodePage(header->codePage))
    return Error{"the file's text is in code page " + std::to_string(header->codePage) +
                 ", which this program cannot read"};
  open->codePage = header->codePage;
  if (header->databaseKey != 0) jet::DecodePages(open->bytes, open->file, header->databaseKey);
  auto tables = jet::ReadCatalog(open->Image());
  if (!tables) return tables.error();
  open->tables = std::move(*tables);
  return open;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  auto file = platform::ReadOnlyFile::Open(path);
  if (!file) return std::nullopt;
  auto bytes = file->ReadWhole();  // a file cut short meanwhile reads as cut short
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

namespace {

Result<std::unique_ptr<OpenFile>> Open(const std::string& path) {
  if (auto checked = CheckJetFile(path); !checked) return checked.error();
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return Error{"the file cannot be opened as a Jet database"};
  // Checked again as read, since the file may have changed meanwhile.
  return OpenBytes(std::move(*bytes));
}

// The catalog entry of the table named name, without regard to case; user tables first.
const jet::CatalogTable* Find(const OpenFile& open, const std::string& name, bool systemToo) {
  const jet::CatalogTable* found = nullptr;
  for (const auto& t : open.tables)
    if (strcasecmp(t.name.c_str(), name.c_str()) == 0 && (systemToo || !t.system))
      if (!found || (found->system && !t.system)) found = &t;
  return found;
}

// Reads one table into sink through the given columns of its definition; stop becomes
// true when the sink stopped the reading.
std::optional<Error> ReadTable(const jet::JetImage& image, const jet::CatalogTable& entry,
                               bool board, bool exact, TableSink& sink, bool& stop) {
  auto definition = jet::ReadTableDefinition(image, entry.name, entry.definitionPage);
  if (!definition) return definition.error();
  jet::TableWalk walk;
  if (auto damaged = walk.Check(image, entry.name, *definition)) return damaged;
  jet::StoredLayout layout = board ? BoardColumns(definition->layout) : definition->layout;
  if ((stop = !sink.BeginTable(entry.name, ColumnsOf(layout)))) return std::nullopt;
  jet::RowDecoder decoder(image, entry.name, std::move(layout), exact);
  std::optional<Error> error;
  size_t rowNumber = 0;
  // One row, its values overwritten in place for each row read.
  std::vector<Value> row;
  walk.Visit([&](const jet::StoredRow& stored) {
    if ((error = decoder.Decode(stored.bytes, ++rowNumber, row))) return false;
    return !(stop = !sink.Row(row));
  });
  if (error || stop) return error;
  sink.EndTable();
  return std::nullopt;
}

std::optional<Error> ReadBoardTables(const Result<std::unique_ptr<OpenFile>>& open,
                                     TableSink& sink) {
  if (!open) return open.error();
  const jet::JetImage image = (*open)->Image();
  for (const char* name : kBoardTables) {
    const jet::CatalogTable* entry = Find(**open, name, false);
    if (!entry) continue;
    bool stop = false;
    if (auto error = ReadTable(image, *entry, true, false, sink, stop)) return error;
    if (stop) break;
  }
  return std::nullopt;
}

// Keeps whole tables.
class TableCollector : public TableSink {
 public:
  bool BeginTable(const std::string& name, const std::vector<Column>& columns) override {
    tables.push_back({name, columns, {}});
    return true;
  }
  bool Row(const std::vector<Value>& row) override {
    tables.back().rows.push_back(row);
    return true;
  }
  void EndTable() override {}

  Tables tables;
};

// Counts rows and keeps the columns.
class RowCounter : public TableSink {
 public:
  bool BeginTable(const std::string&, const std::vector<Column>& c) override {
    columns = c;
    return true;
  }
  bool Row(const std::vector<Value>&) override {
    ++rows;
    return true;
  }
  void EndTable() override {}

  std::vector<Column> columns;
  uint64_t rows = 0;
};

}  // namespace

std::optional<Error> ReadJetTables(const std::string& path, TableSink& sink) {
  return ReadBoardTables(Open(path), sink);
}

std::optional<Error> ReadJetBytes(std::string bytes, TableSink& sink) {
  return ReadBoardTables(OpenBytes(std::move(bytes)), sink);
}

Result<Tables> ReadJetTables(const std::string& path) {
  TableCollector collector;
  if (auto error = ReadJetTables(path, collector)) return *error;
  return std::move(collector.tables);
}

Result<std::vector<TableSummary>> ListJetTables(std::string bytes) {
  auto open = OpenBytes(std::move(bytes));
  if (!open) return open.error();
  const jet::JetImage image = (*open)->Image();
  std::vector<TableSummary> summaries;
  for (const auto& entry : (*open)->tables) {
    if (entry.system) continue;
    RowCounter counter;
    bool stop = false;
    if (auto error = ReadTable(image, entry, false, true, counter, stop)) return *error;
    auto definition = jet::ReadTableDefinition(image, entry.name, entry.definitionPage);
    summaries.push_back({entry.name, counter.rows, definition ? definition->rowCount : 0,
                         std::move(counter.columns)});
  }
  return summaries;
}

std::optional<Error> DumpJetTable(std::string bytes, const std::string& table, TableSink& sink) {
  auto open = OpenBytes(std::move(bytes));
  if (!open) return open.error();
  const jet::CatalogTable* entry = Find(**open, table, true);
  if (!entry) return Error{"the file has no table " + table};
  bool stop = false;
  return ReadTable((*open)->Image(), *entry, false, true, sink, stop);
}

Result<std::vector<BoardTableLayout>> ReadBoardTableLayouts(const std::string& path) {
  auto open = Open(path);
  if (!open) return open.error();
  const jet::JetImage image = (*open)->Image();
  std::vector<BoardTableLayout> layouts;
  for (const char* name : kBoardTables) {
    const jet::CatalogTable* entry = Find(**open, name, false);
    if (!entry) continue;
    auto definition = jet::ReadTableDefinition(image, entry->name, entry->definitionPage);
    if (!definition) return definition.error();
    layouts.push_back({entry->name, entry->definitionPage, BoardColumns(definition->layout)});
  }
  return layouts;
}

}  // namespace orvane
