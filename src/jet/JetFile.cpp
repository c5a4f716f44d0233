#include "jet/JetFile.h"

#include "jet/JetDecode.h"
#include "jet/JetDefinition.h"
#include "jet/JetHeader.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowsInParallel.h"
#include "model/ValueText.h"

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

// Counts rows and keeps the columns.
class RowCounter : public TableSink {
 public:
  bool BeginTable(const std::string&, const std::vector<Column>& c, uint64_t) override {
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

Result<JetFile> JetFile::Open(std::string bytes) {
  JetFile open;
  open.bytes_ = std::make_unique<std::string>(std::move(bytes));
  const auto file = CheckJetHeader(*open.bytes_, open.bytes_->size());
  if (!file) return file.error();
  open.file_ = *file;
  const auto header = jet::ReadJetHeader(*open.bytes_, open.file_);
  if (!header) return header.error();
  if (open.file_.version == 0 && !jet::KnownCodePage(header->codePage))
    return Error{"the file's text is in code page " + std::to_string(header->codePage) +
                 ", which this program cannot read"};
  open.codePage_ = header->codePage;
  if (header->databaseKey != 0) jet::DecodePages(*open.bytes_, open.file_, header->databaseKey);
  auto tables = jet::ReadCatalog(open.Image());
  if (!tables) return tables.error();
  open.tables_ = std::move(*tables);
  return open;
}

// A user table before a system one of the same name. A board table is found whatever its
// flags say: a damaged flag must not hide it.
const jet::CatalogTable* JetFile::Find(const std::string& name) const {
  const jet::CatalogTable* found = nullptr;
  for (const auto& t : tables_)
    if (EqualsIgnoringCase(t.name, name))
      if (!found || (found->system && !t.system)) found = &t;
  return found;
}

Status JetFile::ReadTable(const jet::CatalogTable& entry, bool board, bool exact, TableSink& sink,
                          bool& stop, uint32_t* definitionRows, WorkerPool* pool) const {
  const jet::JetImage image = Image();
  auto definition = jet::ReadTableDefinition(image, entry.name, entry.definitionPage);
  if (!definition) return definition.error();
  if (definitionRows) *definitionRows = definition->rowCount;
  jet::TableWalk walk;
  if (Status damaged = walk.Check(image, entry.name, *definition); !damaged.ok()) return damaged;
  jet::StoredLayout layout = board ? BoardColumns(definition->layout) : definition->layout;
  if ((stop = !sink.BeginTable(entry.name, ColumnsOf(layout), walk.rows()))) return Status::Ok();
  if (pool != nullptr && jet::RowDecoder::DecodesRowsApart(layout)) {
    Status read =
        jet::DecodeRowsInParallel(walk, image, entry.name, layout, exact, *pool, sink, stop);
    if (read.ok() && !stop) sink.EndTable();
    return read;
  }
  jet::RowDecoder decoder(image, entry.name, std::move(layout), exact);
  Status read = Status::Ok();
  size_t rowNumber = 0;
  // One row, its values overwritten in place for each row read.
  std::vector<Value> row;
  walk.Visit([&](const jet::StoredRow& stored) {
    read = decoder.Decode(stored.bytes, ++rowNumber, row);
    if (!read.ok()) return false;
    return !(stop = !sink.Row(row));
  });
  if (!read.ok() || stop) return read;
  sink.EndTable();
  return Status::Ok();
}

Status JetFile::ReadBoardTables(TableSink& sink, WorkerPool* pool) const {
  for (const char* name : kBoardTables) {
    const jet::CatalogTable* entry = Find(name);
    if (!entry) continue;
    bool stop = false;
    if (Status error = ReadTable(*entry, true, false, sink, stop, nullptr, pool); !error.ok())
      return error;
    if (stop) break;
  }
  return Status::Ok();
}

Result<std::vector<TableSummary>> JetFile::ListTables() const {
  std::vector<TableSummary> summaries;
  for (const auto& entry : tables_) {
    if (entry.system) continue;
    RowCounter counter;
    bool stop = false;
    uint32_t stated = 0;
    if (Status error = ReadTable(entry, false, true, counter, stop, &stated); !error.ok())
      return error.error();
    summaries.push_back({entry.name, counter.rows, stated, std::move(counter.columns)});
  }
  return summaries;
}

Status JetFile::DumpTable(const std::string& table, TableSink& sink) const {
  const jet::CatalogTable* entry = Find(table);
  if (!entry) return Error{"the file has no table " + table};
  bool stop = false;
  return ReadTable(*entry, false, true, sink, stop);
}

Result<std::vector<BoardTableLayout>> JetFile::BoardTableLayouts() const {
  std::vector<BoardTableLayout> layouts;
  for (const char* name : kBoardTables) {
    const jet::CatalogTable* entry = Find(name);
    if (!entry) continue;
    auto definition = jet::ReadTableDefinition(Image(), entry->name, entry->definitionPage);
    if (!definition) return definition.error();
    layouts.push_back({entry->name, entry->definitionPage, BoardColumns(definition->layout)});
  }
  return layouts;
}

}  // namespace orvane
