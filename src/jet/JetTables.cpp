#include "jet/JetTables.h"

// mdbtools.h includes <glib.h> inside extern "C", where GLib's C++ templates cannot be.
#include <glib.h>
#include <mdbtools.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "jet/JetDecode.h"
#include "reader/JetFileCheck.h"

namespace orvane {

namespace {

constexpr const char* kBoardTables[] = {"layout", "pin", "Nail"};
constexpr int kOffsetMask = 0x1FFF;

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
    case MDB_MEMO:
      return static_cast<ColumnType>(type);
    default:
      return std::nullopt;
  }
}

struct ReadColumn {
  MdbColumn* column;
  ColumnType type;
};

// Decodes the values of the row libmdb has just fetched from the bytes of its page.
class RowDecoder {
 public:
  RowDecoder(MdbHandle* mdb, MdbTableDef* table, std::string tableName)
      : mdb_(mdb),
        table_(table),
        tableName_(std::move(tableName)),
        pageSize_(std::min<size_t>(mdb->fmt->pg_size, sizeof mdb->pg_buf)),
        jet3_(mdb->f->jet_version == MDB_VER_JET3) {}

  Result<Value> Decode(const ReadColumn& column, size_t rowNumber);

 private:
  std::string Where(const MdbColumn* column, size_t rowNumber) const {
    return "table " + tableName_ + ", row " + std::to_string(rowNumber) + ", column " +
           column->name;
  }
  std::optional<bool> NullMaskBit(const MdbColumn* column) const;
  Result<Value> DecodeText(const ReadColumn& column, const uint8_t* bytes, size_t length,
                           size_t rowNumber);
  std::string Text(const uint8_t* bytes, size_t length) const {
    return jet3_ ? jet::TextFromCodePage1252(bytes, length) : jet::TextFromJet4(bytes, length);
  }
  Result<std::string> Memo(const uint8_t* header, size_t length, const std::string& where);
  std::optional<std::vector<uint8_t>> LongValueRow(uint32_t pageRow);

  MdbHandle* mdb_;
  MdbTableDef* table_;
  std::string tableName_;
  size_t pageSize_;
  bool jet3_;
};

// The column's bit in the null mask of the current row (true: not NULL; for a Boolean,
// its value); nullopt when the row's bytes are not where its page says.
std::optional<bool> RowDecoder::NullMaskBit(const MdbColumn* column) const {
  int start = 0;
  size_t size = 0;
  if (table_->cur_row == 0 || mdb_find_row(mdb_, table_->cur_row - 1, &start, &size) != 0)
    return std::nullopt;
  start &= kOffsetMask;
  const size_t countSize = jet3_ ? 1 : 2;
  if (size < countSize || start + size > pageSize_) return std::nullopt;
  const uint8_t* row = mdb_->pg_buf + start;
  const size_t columns = jet3_ ? row[0] : (row[0] | row[1] << 8);
  const size_t maskSize = (columns + 7) / 8;
  if (maskSize > size - countSize) return std::nullopt;
  const auto number = static_cast<size_t>(column->col_num);
  if (number >= columns) return false;  // added after this row was stored: NULL
  const uint8_t* mask = row + size - maskSize;
  return (mask[number / 8] >> (number % 8) & 1) != 0;
}

Result<Value> RowDecoder::Decode(const ReadColumn& read, size_t rowNumber) {
  const MdbColumn* column = read.column;
  if (read.type == ColumnType::Boolean) {
    const auto bit = NullMaskBit(column);
    if (!bit) return Error{Where(column, rowNumber) + ": the row is damaged"};
    return Value(*bit ? -1.0 : 0.0);  // Jet's True is -1
  }
  const int start = column->cur_value_start, length = column->cur_value_len;
  if (start < 0 || length < 0 || static_cast<size_t>(start) + length > pageSize_)
    return Error{Where(column, rowNumber) + ": the value lies outside its page"};
  const uint8_t* bytes = mdb_->pg_buf + start;
  if (read.type == ColumnType::Text || read.type == ColumnType::Memo)
    return DecodeText(read, bytes, static_cast<size_t>(length), rowNumber);
  if (length == 0) return Value(Null{});
  const auto number = jet::NumberFromJet(read.type, bytes, static_cast<size_t>(length));
  if (!number) return Error{Where(column, rowNumber) + ": the number is cut short"};
  return Value(*number);
}

Result<Value> RowDecoder::DecodeText(const ReadColumn& read, const uint8_t* bytes, size_t length,
                                     size_t rowNumber) {
  if (length == 0) {
    // Both NULL and the empty text are stored without bytes; the null mask tells them apart.
    const auto bit = NullMaskBit(read.column);
    if (!bit) return Error{Where(read.column, rowNumber) + ": the row is damaged"};
    return *bit ? Value(std::string()) : Value(Null{});
  }
  if (read.type == ColumnType::Text) return Value(Text(bytes, length));
  auto memo = Memo(bytes, length, Where(read.column, rowNumber));
  if (!memo) return memo.error();
  return Value(std::move(*memo));
}

// The bytes of a row of a long-value page, read through libmdb's second page buffer so
// that the current data page stays in place.
std::optional<std::vector<uint8_t>> RowDecoder::LongValueRow(uint32_t pageRow) {
  void* page = nullptr;
  int start = 0;
  size_t size = 0;
  if (mdb_find_pg_row(mdb_, static_cast<int>(pageRow), &page, &start, &size) != 0 || !page)
    return std::nullopt;
  if (start < 0 || static_cast<size_t>(start) + size > pageSize_) return std::nullopt;
  const auto* bytes = static_cast<const uint8_t*>(page) + start;
  return std::vector<uint8_t>(bytes, bytes + size);
}

// A memo value: its 12-byte header gives the length and says whether the text follows
// inline, fills one long-value row, or runs through a chain of them.
Result<std::string> RowDecoder::Memo(const uint8_t* header, size_t length,
                                     const std::string& where) {
  constexpr size_t kHeader = 12;
  const Error damaged{where + ": the memo value is damaged"};
  if (length < kHeader) return damaged;
  const uint32_t word = jet::ReadU32(header);
  const size_t memoLength = word & 0x3FFFFFFF;
  std::vector<uint8_t> text;
  if (word & 0x80000000) {
    if (memoLength > length - kHeader) return damaged;
    text.assign(header + kHeader, header + kHeader + memoLength);
  } else if (word & 0x40000000) {
    auto row = LongValueRow(jet::ReadU32(header + 4));
    if (!row || row->size() < memoLength) return damaged;
    text.assign(row->begin(), row->begin() + memoLength);
  } else {
    uint32_t next = jet::ReadU32(header + 4);
    // A chain that comes back to a row would run until the memo's length, up to 1 GiB.
    std::unordered_set<uint32_t> visited;
    while (text.size() < memoLength) {
      auto row = next && visited.insert(next).second ? LongValueRow(next) : std::nullopt;
      if (!row || row->size() <= 4) return damaged;  // each link must add text
      next = jet::ReadU32(row->data());
      text.insert(text.end(), row->begin() + 4, row->end());
    }
    text.resize(memoLength);
  }
  return Text(text.data(), text.size());
}

// Checks the table's pages before libmdb walks them: it crashes on an empty usage map and
// silently returns fewer rows, or rows made of header bytes, when pages are missing or
// claim more rows than they hold.
std::optional<Error> CheckPages(MdbHandle* mdb, const MdbTableDef& table, const std::string& name,
                                const JetFileInfo& file) {
  const auto* map = reinterpret_cast<const char*>(table.usage_map);
  const std::string_view usageMap(map, map == nullptr ? 0 : table.map_sz);
  const auto pageSize = static_cast<ssize_t>(std::min<size_t>(mdb->fmt->pg_size, MDB_PGSIZE));
  auto readPage = [mdb, pageSize](uint64_t n) {
    if (mdb_read_alt_pg(mdb, n) != pageSize) return std::string();
    return std::string(reinterpret_cast<const char*>(mdb->alt_pg_buf), pageSize);
  };
  return CheckTablePages(name, static_cast<uint32_t>(table.entry->table_pg), usageMap, file,
                         readPage);
}

// Reads one table into sink; false in stop when the sink stopped the reading.
std::optional<Error> ReadTable(MdbHandle* mdb, MdbCatalogEntry* entry, const JetFileInfo& file,
                               TableSink& sink, bool& stop) {
  const std::string name = entry->object_name;
  TablePtr table(mdb_read_table(entry));
  if (!table) return Error{"table " + name + " cannot be read"};
  if (auto damaged = CheckPages(mdb, *table, name, file)) return damaged;
  if (!mdb_read_columns(table.get()))
    return Error{"the columns of table " + name + " cannot be read"};
  std::vector<Column> columns;
  std::vector<ReadColumn> read;
  for (unsigned i = 0; i < table->num_cols; ++i) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    const auto type = ReadType(column->col_type);
    if (!type) continue;
    read.push_back({column, *type});
    columns.push_back({column->name, *type});
  }
  if ((stop = !sink.BeginTable(name, columns))) return std::nullopt;
  RowDecoder decoder(mdb, table.get(), name);
  // One row, its values overwritten in place for each row fetched.
  std::vector<Value> row(read.size());
  size_t rowNumber = 0;
  mdb_rewind_table(table.get());
  while (mdb_fetch_row(table.get())) {
    ++rowNumber;
    for (size_t c = 0; c < read.size(); ++c) {
      auto value = decoder.Decode(read[c], rowNumber);
      if (!value) return value.error();
      row[c] = std::move(*value);
    }
    if ((stop = !sink.Row(row))) return std::nullopt;
  }
  sink.EndTable();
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

}  // namespace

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

std::optional<Error> ReadJetTables(const std::string& path, TableSink& sink) {
  const auto file = CheckJetFile(path);
  if (!file) return file.error();
  // Kept until the handle is closed: libmdb reads its pages from here.
  std::optional<std::string> bytes = FileBytes(path);
  if (!bytes) return Error{"the file cannot be opened as a Jet database"};
  HandlePtr mdb(mdb_open_buffer(bytes->data(), bytes->size(), MDB_NOFLAGS));
  if (!mdb) return Error{"the file cannot be opened as a Jet database"};
  // Read once: every later lookup points into this catalog.
  if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
    return Error{"the list of tables in the file cannot be read"};
  for (const char* name : kBoardTables) {
    MdbCatalogEntry* entry = mdb_get_catalogentry_by_name(mdb.get(), name);
    if (!entry || entry->object_type != MDB_TABLE) continue;
    bool stop = false;
    if (auto error = ReadTable(mdb.get(), entry, *file, sink, stop)) return error;
    if (stop) break;
  }
  return std::nullopt;
}

Result<Tables> ReadJetTables(const std::string& path) {
  TableCollector collector;
  if (auto error = ReadJetTables(path, collector)) return *error;
  return std::move(collector.tables);
}

}  // namespace orvane
