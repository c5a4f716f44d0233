// orvane-reader FILE [--tables | --dump TABLE]: reads the board tables of a Jet file (or,
// with --tables, a table "tables" listing every user table's columns and rows; with --dump,
// every row of one table) and writes them to its standard output as a reader stream
// (reader/ReaderStream.h), or an error record when the file cannot be read. It runs alone in its
// process, so that whatever a damaged file does to the parser stays here, and reads its file whole
// before it parses a byte of it: from then on it runs in its sandbox (platform/Sandbox.h), which
// lets it write its stream, manage its memory and end, and ends it for anything else.
//
// orvane-reader --make-forbidden-call=open|socket|execute FILE ..., for the tests only: reads
// FILE as usual, then, in its sandbox, opens FILE again, makes a network socket or runs
// itself, which must end it.

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/JetTables.h"
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/Program.h"
#include "platform/Sandbox.h"
#include "platform/StandardOutput.h"
#include "reader/JetFileCheck.h"
#include "reader/ReaderStream.h"

namespace {

using orvane::platform::ForbiddenCall;

// Encodes the rows as they are read, so that the tables are never held whole.
class Encoding : public orvane::TableSink {
 public:
  // The stream of a board is about as large as its file.
  explicit Encoding(uint64_t fileSize) { encoder.Reserve(fileSize + fileSize / 4); }
  bool BeginTable(const std::string& name, const std::vector<orvane::Column>& columns) override {
    return encoder.BeginTable(name, columns);
  }
  bool Row(const std::vector<orvane::Value>& row) override { return encoder.AddRow(row); }
  void EndTable() override { encoder.EndTable(); }

  orvane::StreamEncoder encoder;
};

// The file's bytes, read whole: the last the reader takes from the file system.
orvane::Result<std::string> ReadFileBytes(const std::string& path) {
  auto file = orvane::platform::ReadOnlyFile::Open(path);
  if (!file) return file.error();
  if (auto tooLarge = orvane::CheckBoardFileSize(file->Size())) return *tooLarge;
  return file->ReadWhole();
}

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

// The stream of what request asks of the bytes of a board file (the board tables when it
// is empty). Every kind of board file is read from here.
std::string ReadTables(std::string bytes, const std::vector<std::string>& request) {
  Encoding encoding(bytes.size());
  std::optional<orvane::Error> error;
  if (request.empty())
    error = orvane::ReadJetBytes(std::move(bytes), encoding);
  else if (request[0] == "--tables")
    error = ListTables(std::move(bytes), encoding);
  else
    error = orvane::DumpJetTable(std::move(bytes), request[1], encoding);
  if (error) return orvane::EncodeError(error->message);
  return encoding.encoder.Finish();
}

struct Command {
  std::string path;
  std::vector<std::string> request;        // after the file: what to read
  std::optional<ForbiddenCall> forbidden;  // made in the sandbox, for the tests
};

std::optional<ForbiddenCall> ForbiddenCallFlag(std::string_view flag) {
  for (auto [name, call] :
       {std::pair{"open", ForbiddenCall::Open}, std::pair{"socket", ForbiddenCall::Socket},
        std::pair{"execute", ForbiddenCall::Execute}})
    if (flag == std::string("--make-forbidden-call=") + name) return call;
  return std::nullopt;
}

std::optional<Command> ParseCommand(int argc, char** argv) {
  std::vector<std::string> args = orvane::platform::ProgramArguments(argc, argv);
  Command command;
  if (!args.empty() && args[0].starts_with("--make-forbidden-call=")) {
    command.forbidden = ForbiddenCallFlag(args[0]);
    if (!command.forbidden) return std::nullopt;
    args.erase(args.begin());
  }
  if (args.empty()) return std::nullopt;
  command.path = args[0];
  command.request.assign(args.begin() + 1, args.end());
  const auto& r = command.request;
  const bool known =
      r.empty() || (r.size() == 1 && r[0] == "--tables") || (r.size() == 2 && r[0] == "--dump");
  if (!known) return std::nullopt;
  return command;
}

std::string Run(const Command& command,
                [[maybe_unused]] const orvane::platform::OutputChannel& stream, const char* self) {
  orvane::Result<std::string> bytes = ReadFileBytes(command.path);
#ifndef ORVANE_READER_WITHOUT_SANDBOX  // defined by the fuzz targets' diagnostic build alone
  if (auto failed = orvane::platform::EnterSandbox(stream))
    return orvane::EncodeError("the board reader cannot enter its sandbox: " + failed->message);
#endif
  if (command.forbidden)
    orvane::platform::MakeForbiddenCall(
        *command.forbidden, *command.forbidden == ForbiddenCall::Execute ? self : command.path);
  if (!bytes) return orvane::EncodeError(bytes.error().message);
  return ReadTables(std::move(*bytes), command.request);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Command> command = ParseCommand(argc, argv);
  if (!command) {
    std::fputs("usage: orvane-reader FILE [--tables | --dump TABLE]\n", stderr);
    return orvane::kReaderExitUsage;
  }
  orvane::platform::UseLargePagesForHeap();
  auto stream = orvane::platform::TakeStandardOutput();
  if (!stream) return orvane::kReaderExitNoStream;
  try {
    return stream->WriteAll(Run(*command, *stream, argv[0])) ? 0 : orvane::kReaderExitNoStream;
  } catch (const std::bad_alloc&) {
    return orvane::kReaderExitOutOfMemory;
  }
}
