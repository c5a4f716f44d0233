/*
 * Opens a Jet database from a path or from bytes in memory and passes each request on to JetFile,
 * which does the decoding. Path calls go through Open, which checks the file before loading it;
 * byte calls touch no file. The forms that return Tables run the sink forms with a TableCollector.
 */
#include "jet/JetTables.h"

#include "platform/Files.h"
#include "reader/JetFileCheck.h"

namespace orvane {

namespace {

// Keeps whole tables.
class TableCollector : public TableSink {
 public:
  bool BeginTable(const std::string& name, const std::vector<Column>& columns, uint64_t) override {
    tables.push_back({name, columns, {}});
    return true;
  }
  // Appends to the table the latest BeginTable pushed, so that call must come first. The row is
  // copied, as the caller may reuse its vector.
  bool Row(const std::vector<Value>& row) override {
    tables.back().rows.push_back(row);
    return true;
  }
  void EndTable() override {}

  Tables tables;
};

// The file at path, opened.
Result<JetFile> Open(const std::string& path) {
  // A file that fails this check is refused before its whole contents are loaded into memory.
  if (auto checked = CheckJetFile(path); !checked) return checked.error();
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return Error{"the file cannot be opened as a Jet database"};
  // Checked again as read, since the file may have changed meanwhile.
  return JetFile::Open(std::move(*bytes));
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  auto file = platform::ReadOnlyFile::Open(path);
  if (!file) return std::nullopt;
  // A failed read gives the same nullopt as a failed open, so callers cannot tell them apart.
  auto bytes = file->ReadWhole();
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

Status ReadJetTables(const std::string& path, TableSink& sink) {
  auto file = Open(path);
  if (!file) return file.error();
  return file->ReadBoardTables(sink);
}

Status ReadJetBytes(std::string bytes, TableSink& sink) {
  auto file = JetFile::Open(std::move(bytes));
  if (!file) return file.error();
  return file->ReadBoardTables(sink);
}

Result<Tables> ReadJetBytes(std::string bytes) {
  TableCollector collector;
  if (Status error = ReadJetBytes(std::move(bytes), collector); !error.ok()) return error.error();
  return std::move(collector.tables);
}

Result<Tables> ReadJetTables(const std::string& path) {
  TableCollector collector;
  // Two arguments pick the sink overload, so this is no recursion. On an Error the tables
  // collected so far are dropped with collector.
  if (Status error = ReadJetTables(path, collector); !error.ok()) return error.error();
  return std::move(collector.tables);
}

Result<std::vector<TableSummary>> ListJetTables(std::string bytes) {
  auto file = JetFile::Open(std::move(bytes));
  if (!file) return file.error();
  return file->ListTables();
}

Status DumpJetTable(std::string bytes, const std::string& table, TableSink& sink) {
  auto file = JetFile::Open(std::move(bytes));
  if (!file) return file.error();
  return file->DumpTable(table, sink);
}

Result<std::vector<BoardTableLayout>> ReadBoardTableLayouts(const std::string& path) {
  auto file = Open(path);
  if (!file) return file.error();
  return file->BoardTableLayouts();
}

}  // namespace orvane
