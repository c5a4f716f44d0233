// orvane-reader [--tables | --dump TABLE] FILE: reads the board tables of a board file (a
// Jet file, or a GenCAD or IPC-D-356 file known by its content) and writes them to its
// standard output as a reader stream (reader/ReaderStream.h), or an error record when the
// file cannot be read. With --tables it streams a table "tables" listing every user table
// of a Jet file, a row per column; with --dump, every row of one table. It runs alone in its
// process, so that whatever a damaged file does to the parser stays here, and reads its
// file whole before it parses a byte of it: from then on it runs in its sandbox
// (platform/Sandbox.h), which lets it write its stream, manage its memory and end, and ends
// it for anything else.
//
// orvane-reader --make-forbidden-call=open|socket|execute FILE, for the tests only: reads
// FILE as usual, then, in its sandbox, opens FILE again, makes a network socket or runs
// itself, which must end it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "jet/JetFile.h"
#include "orvane-reader/CadStream.h"
#include "platform/Files.h"
#include "platform/Heap.h"
#include "platform/Program.h"
#include "platform/Sandbox.h"
#include "platform/StandardOutput.h"
#include "reader/JetFileCheck.h"
#include "reader/ReaderStream.h"
#include "reader/WorkerPool.h"

namespace {

using orvane::platform::ForbiddenCall;

// Encodes the rows as they are read and writes them to the stream a piece at a time, so
// that the viewer decodes the rows while the next are read.
class Encoding : public orvane::TableSink {
 public:
  // The output takes the stream a few hundred KiB at a time: no room is made for all of it.
  Encoding(const orvane::StreamLimits& limits, orvane::StreamOutput output)
      : encoder(limits, std::move(output)) {}
  bool BeginTable(const std::string& name, const std::vector<orvane::Column>& columns,
                  uint64_t rows) override {
    return encoder.BeginTable(name, columns, rows);
  }
  bool Row(const std::vector<orvane::Value>& row) override { return encoder.AddRow(row); }
  void EndTable() override { encoder.EndTable(); }

  // A run of rows encoded on the thread that decodes them.
  struct EncodedRun : orvane::RowRun {
    explicit EncodedRun(orvane::StreamEncoder e) : encoder(std::move(e)) {}
    bool Row(const std::vector<orvane::Value>& row) override { return encoder.AddRow(row); }
    orvane::StreamEncoder encoder;
  };
  std::unique_ptr<orvane::RowRun> NewRun(uint64_t firstRow) override {
    return std::make_unique<EncodedRun>(encoder.RunFrom(firstRow));
  }
  bool Run(orvane::RowRun& run) override {
    return encoder.AddRun(static_cast<EncodedRun&>(run).encoder);
  }

  orvane::StreamEncoder encoder;
};

// The file's bytes, read whole: the last the reader takes from the file system.
orvane::Result<std::string> ReadFileBytes(const std::string& path) {
  auto file = orvane::platform::ReadOnlyFile::Open(path);
  if (!file) return file.error();
  if (orvane::Status size = orvane::CheckBoardFileSize(file->Size()); !size.ok())
    return size.error();
  return file->ReadWhole();
}

enum class Request { Board, Tables, Dump };

struct Command {
  std::string path;
  Request request = Request::Board;
  std::string table;                       // to dump
  std::optional<ForbiddenCall> forbidden;  // made in the sandbox, for the tests
};

// The listing of the file's tables as one table of a row per column.
orvane::Status ListTables(const orvane::JetFile& file, orvane::TableSink& sink) {
  using orvane::ColumnType;
  auto tables = file.ListTables();
  if (!tables) return tables.error();
  uint64_t rows = 0;
  for (const auto& t : *tables) rows += std::max<size_t>(t.columns.size(), 1);
  sink.BeginTable("tables",
                  {{"table", ColumnType::Text},
                   {"rows", ColumnType::Double},
                   {"definitionRows", ColumnType::Double},
                   {"column", ColumnType::Text},
                   {"type", ColumnType::Integer}},
                  rows);
  for (const auto& t : *tables) {
    const auto rows = static_cast<double>(t.rows), stated = static_cast<double>(t.definitionRows);
    if (t.columns.empty()) sink.Row({t.name, rows, stated, orvane::Null{}, orvane::Null{}});
    for (const auto& c : t.columns)
      sink.Row({t.name, rows, stated, c.name, static_cast<double>(c.type)});
  }
  sink.EndTable();
  return orvane::Status::Ok();
}

// The stream of what the command asks of the bytes of its file, or the rest of it after the
// tables written to output. Every kind of board file is read from here.
std::string ReadTables(std::string bytes, const Command& command, orvane::StreamOutput output,
                       orvane::WorkerPool* pool) {
  if (command.request == Request::Board)
    if (auto cad = orvane::CadReaderStream(bytes, command.path)) return *cad;
  auto file = orvane::JetFile::Open(std::move(bytes));
  if (!file) return orvane::EncodeError(file.error().message);
  Encoding encoding(
      command.request == Request::Board ? orvane::StreamLimits{} : orvane::TableDumpLimits(),
      std::move(output));
  orvane::Status read = orvane::Status::Ok();
  switch (command.request) {
    case Request::Board: read = file->ReadBoardTables(encoding, pool); break;
    case Request::Tables: read = ListTables(*file, encoding); break;
    case Request::Dump: read = file->DumpTable(command.table, encoding); break;
  }
  if (!read.ok()) return encoding.encoder.FinishWithError(read.error().message);
  return encoding.encoder.Finish();
}

// The options come before the file; the arguments as UTF-8 texts (on Windows from its wide
// command line).
std::optional<Command> ParseCommand(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  Command command;
  command.path = args.back();
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--tables") {
      command.request = Request::Tables;
    } else if (flag == "--dump" && i + 2 < args.size()) {
      command.request = Request::Dump;
      command.table = args[++i];
    } else {
      bool known = false;
      for (auto [name, call] :
           {std::pair{"open", ForbiddenCall::Open}, std::pair{"socket", ForbiddenCall::Socket},
            std::pair{"execute", ForbiddenCall::Execute}})
        if (flag == std::string("--make-forbidden-call=") + name)
          command.forbidden = call, known = true;
      if (!known) return std::nullopt;
    }
  }
  return command;
}

// The threads that decode a board's rows beside the one that encodes them, each having made
// its first allocation: the sandbox would forbid making a thread, and what the C library
// asks of the system for a thread's first allocation.
std::unique_ptr<orvane::WorkerPool> DecodingThreads(const Command& command) {
  if (command.request != Request::Board) return nullptr;
  auto pool = std::make_unique<orvane::WorkerPool>(
      std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1);
  pool->RunOnEach([] {
    void* volatile block = std::malloc(64);  // volatile: made, though unused
    std::free(block);
  });
  return pool;
}

std::string Run(const Command& command, const orvane::platform::OutputChannel& stream,
                const char* self) {
  orvane::Result<std::string> bytes = ReadFileBytes(command.path);
  const std::unique_ptr<orvane::WorkerPool> pool = DecodingThreads(command);
#ifndef ORVANE_READER_WITHOUT_SANDBOX  // defined by the fuzz targets' diagnostic build alone
  if (orvane::Status sandbox = orvane::platform::EnterSandbox(stream); !sandbox.ok())
    return orvane::EncodeError("the board reader cannot enter its sandbox: " +
                               sandbox.error().message);
#endif
  if (command.forbidden)
    orvane::platform::MakeForbiddenCall(
        *command.forbidden, *command.forbidden == ForbiddenCall::Execute ? self : command.path);
  if (!bytes) return orvane::EncodeError(bytes.error().message);
  return ReadTables(
      std::move(*bytes), command,
      [&stream](std::string_view part) { return stream.WriteAll(part); }, pool.get());
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Command> command =
      ParseCommand(orvane::platform::ProgramArguments(argc, argv));
  if (!command) {
    std::fputs("usage: orvane-reader [--tables | --dump TABLE] FILE\n", stderr);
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
