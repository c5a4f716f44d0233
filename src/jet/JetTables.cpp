#include "jet/JetTables.h"

// mdbtools.h includes <glib.h> inside extern "C", where GLib's C++ templates cannot be.
#include <glib.h>
#include <mdbtools.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "jet/JetImage.h"
#include "jet/JetPageWalk.h"
#include "jet/JetRowDecode.h"
#include "reader/JetFileCheck.h"

namespace orvane {

namespace {

constexpr const char* kBoardTables[] = {"layout", "pin", "Nail"};

struct HandleCloser {
  void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using HandlePtr = std::unique_ptr<MdbHandle, HandleCloser>;
using TablePtr = std::unique_ptr<MdbTableDef, TableFreer>;

// The column types read; columns of other types (OLE, binary, GUID, decimal) are left
// out, as the board tables have no use for them.
std::optional<ColumnType> ReadType(int type) {
  switch (type) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_DATETIME:
    case MDB_TEXT:
    case MDB_MEMO: return static_cast<ColumnType>(type);
    default: return std::nullopt;
  }
}

// The layout of the table's columns of the types read, as libmdb found them in the
// table's definition (sorted by number). Fixed-length columns of other types keep their
// place in the fixed-length area.
jet::StoredLayout LayoutOf(const MdbTableDef& table) {
  jet::StoredLayout layout;
  layout.hasVariableArea = table.num_var_cols > 0;
  uint16_t fixedIndex = 0;
  for (unsigned i = 0; i < table.columns->len; ++i) {
    const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
    const bool fixed = column->is_fixed != 0;
    const auto type = ReadType(column->col_type);
    if (type)
      layout.columns.push_back({column->name, *type, static_cast<uint16_t>(column->row_col_num),
                                static_cast<uint16_t>(column->var_col_num),
                                static_cast<uint16_t>(column->fixed_offset),
                                static_cast<uint16_t>(column->col_size), fixed, fixedIndex});
    if (fixed) ++fixedIndex;
  }
  return layout;
}

// Reads one table into sink; false in stop when the sink stopped the reading. Its pages
// are checked before libmdb reads its definition, which it trusts.
std::optional<Error> ReadTable(const jet::JetImage& image, MdbCatalogEntry* entry, TableSink& sink,
                               bool& stop) {
  const std::string name = entry->object_name;
  const auto definitionPage = static_cast<uint32_t>(entry->table_pg);
  jet::TableWalk walk;
  if (auto damaged = walk.Check(image, name, definitionPage)) return damaged;
  TablePtr table(mdb_read_table(entry));
  if (!table)
    return Error{"the file is damaged: table " + name + " cannot be read (its definition on page " +
                 std::to_string(definitionPage) + " is damaged)"};
  if (!mdb_read_columns(table.get()) || table->columns->len != table->num_cols)
    return Error{"the file is damaged: the columns of table " + name + " cannot be read"};
  jet::StoredLayout layout = LayoutOf(*table);
  std::vector<Column> columns;
  for (const auto& c : layout.columns) columns.push_back({c.name, c.type});
  if ((stop = !sink.BeginTable(name, columns))) return std::nullopt;
  jet::RowDecoder decoder(image, name, std::move(layout));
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

// Checks that every row of the catalog, on the definition page every Jet file has at
// page 2, can be read, so that no table is missing from it without a word.
std::optional<Error> CheckCatalog(const jet::JetImage& image) {
  constexpr uint32_t kCatalogPage = 2;
  auto damaged = jet::WalkTableRows(image, "MSysObjects", kCatalogPage,
                                    [](const jet::StoredRow&) { return true; });
  if (!damaged) return std::nullopt;
  const std::string prefix = "the file is damaged: ";
  std::string why = damaged->message;
  if (why.rfind(prefix, 0) == 0) why.erase(0, prefix.size());
  return Error{prefix + "the list of tables in the file cannot be read: " + why};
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

// The whole file, read once: libmdb then reads its pages from memory, where from the file
// it would seek, read and ask for the file's size again for every page it reads.
std::optional<std::string> FileBytes(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    bytes.emplace(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  while (bytes && done < bytes->size()) {
    const ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  if (bytes) bytes->resize(done);  // a file cut short meanwhile reads as cut short
  return bytes;
}

// A board file opened for reading: its bytes, and libmdb's handle on them with its catalog
// read once (every later lookup points into it).
struct OpenFile {
  std::string bytes;
  JetFileInfo file;
  HandlePtr mdb;
};

// The file's bytes, opened for reading; nothing is read from the file system.
Result<std::unique_ptr<OpenFile>> OpenBytes(std::string bytes) {
  auto open = std::make_unique<OpenFile>();
  open->bytes = std::move(bytes);
  const auto file = CheckJetHeader(open->bytes, open->bytes.size());
  if (!file) return file.error();
  open->file = *file;
  // Before libmdb reads the catalog, which it trusts.
  if (auto damaged = CheckCatalog(jet::JetImage(open->bytes, open->file))) return *damaged;
  open->mdb.reset(mdb_open_buffer(open->bytes.data(), open->bytes.size(), MDB_NOFLAGS));
  if (!open->mdb) return Error{"the file cannot be opened as a Jet database"};
  if (!mdb_read_catalog(open->mdb.get(), MDB_TABLE))
    return Error{"the list of tables in the file cannot be read"};
  return open;
}

Result<std::unique_ptr<OpenFile>> Open(const std::string& path) {
  if (auto checked = CheckJetFile(path); !checked) return checked.error();
  std::optional<std::string> bytes = FileBytes(path);
  if (!bytes) return Error{"the file cannot be opened as a Jet database"};
  // Checked again as read, since the file may have changed meanwhile.
  return OpenBytes(std::move(*bytes));
}

// The catalog entries of the board tables the file holds, in order.
std::vector<MdbCatalogEntry*> BoardTableEntries(MdbHandle* mdb) {
  std::vector<MdbCatalogEntry*> entries;
  for (const char* name : kBoardTables) {
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb, name);
    if (entry && entry->object_type == MDB_TABLE) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

namespace {

std::optional<Error> ReadOpenTables(const Result<std::unique_ptr<OpenFile>>& open,
                                    TableSink& sink) {
  if (!open) return open.error();
  const jet::JetImage image((*open)->bytes, (*open)->file);
  for (MdbCatalogEntry* entry : BoardTableEntries((*open)->mdb.get())) {
    bool stop = false;
    if (auto error = ReadTable(image, entry, sink, stop)) return error;
    if (stop) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Error> ReadJetTables(const std::string& path, TableSink& sink) {
  return ReadOpenTables(Open(path), sink);
}

std::optional<Error> ReadJetBytes(std::string bytes, TableSink& sink) {
  return ReadOpenTables(OpenBytes(std::move(bytes)), sink);
}

Result<std::vector<BoardTableLayout>> ReadBoardTableLayouts(const std::string& path) {
  auto open = Open(path);
  if (!open) return open.error();
  std::vector<BoardTableLayout> layouts;
  for (MdbCatalogEntry* entry : BoardTableEntries((*open)->mdb.get())) {
    TablePtr table(mdb_read_table(entry));
    if (!table || !mdb_read_columns(table.get()))
      return Error{std::string("table ") + entry->object_name + " cannot be read"};
    layouts.push_back(
        {entry->object_name, static_cast<uint32_t>(entry->table_pg), LayoutOf(*table)});
  }
  return layouts;
}

Result<Tables> ReadJetTables(const std::string& path) {
  TableCollector collector;
  if (auto error = ReadJetTables(path, collector)) return *error;
  return std::move(collector.tables);
}

}  // namespace orvane
