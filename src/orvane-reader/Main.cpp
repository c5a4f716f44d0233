// orvane-reader FILE [--tables | --dump TABLE]: reads the board tables of a Jet file (or,
// with --tables, a table "tables" listing every user table's columns and rows; with --dump,
// every row of one table) and writes them to its standard output as a reader stream
// (model/ReaderStream.h), or an error record when the file cannot be read. It runs alone in
// its process, so that whatever a damaged file does to the parsing stays here. It opens
// nothing writable but /dev/null.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "jet/JetTables.h"
#include "orvane-reader/CadStream.h"
#include "reader/JetFileCheck.h"
#include "reader/LargePageHeap.h"
#include "reader/ReaderStream.h"

namespace {

// Moves the stream off standard output to a private descriptor and points standard
// output and error at /dev/null, since libmdb prints to both. -1 on failure.
int TakeStream() {
  int stream = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (stream < 0 || devNull < 0) return -1;
  if (dup2(devNull, STDOUT_FILENO) < 0 || dup2(devNull, STDERR_FILENO) < 0) return -1;
  close(devNull);
  return stream;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Encodes the rows as they are read, so that the tables are never held whole.
class Encoding : public orvane::TableSink {
 public:
  // The stream of a board is about as large as its file.
  Encoding(uint64_t fileSize, const orvane::StreamLimits& limits) : encoder(limits) {
    encoder.Reserve(fileSize + fileSize / 4);
  }
  bool BeginTable(const std::string& name, const std::vector<orvane::Column>& columns) override {
    return encoder.BeginTable(name, columns);
  }
  bool Row(const std::vector<orvane::Value>& row) override { return encoder.AddRow(row); }
  void EndTable() override { encoder.EndTable(); }

  orvane::StreamEncoder encoder;
};

// The listing of the file's tables as one table of a row per column.
std::optional<orvane::Error> ListTables(std::string bytes, orvane::TableSink& sink) {
  using orvane::ColumnType;
  auto tables = orvane::ListJetTables(std::move(bytes));
  if (!tables) return tables.error();
  sink.BeginTable("tables", {{"table", ColumnType::Text},
                             {"rows", ColumnType::Double},
                             {"definitionRows", ColumnType::Double},
                             {"column", ColumnType::Text},
                             {"type", ColumnType::Integer}});
  for (const auto& t : *tables) {
    const auto rows = static_cast<double>(t.rows), stated = static_cast<double>(t.definitionRows);
    if (t.columns.empty()) sink.Row({t.name, rows, stated, orvane::Null{}, orvane::Null{}});
    for (const auto& c : t.columns)
      sink.Row({t.name, rows, stated, c.name, static_cast<double>(c.type)});
  }
  sink.EndTable();
  return std::nullopt;
}

std::string ReadFile(const std::string& path, const std::vector<std::string>& request) {
  if (auto cad = request.empty() ? orvane::CadReaderStream(path) : std::nullopt) return *cad;
  orvane::Result<orvane::JetFileInfo> checked = orvane::CheckJetFile(path);
  if (!checked) return orvane::EncodeError(checked.error().message);
  Encoding encoding(uint64_t{checked->pageSize} * checked->pageCount,
                    request.empty() ? orvane::StreamLimits{} : orvane::TableDumpLimits());
  std::optional<std::string> bytes = orvane::ReadWholeFile(path);
  if (!bytes) return orvane::EncodeError("the file cannot be read");
  std::optional<orvane::Error> error;
  if (request.empty())
    error = orvane::ReadJetBytes(std::move(*bytes), encoding);
  else if (request[0] == "--tables")
    error = ListTables(std::move(*bytes), encoding);
  else
    error = orvane::DumpJetTable(std::move(*bytes), request[1], encoding);
  if (error) return orvane::EncodeError(error->message);
  return encoding.encoder.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> request(argv + std::min(argc, 2), argv + argc);
  const bool known = request.empty() || (request.size() == 1 && request[0] == "--tables") ||
                     (request.size() == 2 && request[0] == "--dump");
  if (argc < 2 || !known) {
    std::fputs("usage: orvane-reader FILE [--tables | --dump TABLE]\n", stderr);
    return orvane::kReaderExitUsage;
  }
  orvane::UseLargePagesForHeap();
  int stream = TakeStream();
  if (stream < 0) return orvane::kReaderExitNoStream;
  try {
    return WriteAll(stream, ReadFile(argv[1], request)) ? 0 : orvane::kReaderExitNoStream;
  } catch (const std::bad_alloc&) {
    return orvane::kReaderExitOutOfMemory;
  }
}
