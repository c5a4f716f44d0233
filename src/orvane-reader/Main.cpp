// orvane-reader FILE: reads the board tables of a Jet file and writes them to its standard
// output as a reader stream (reader/ReaderStream.h), or an error record when the file
// cannot be read. It runs alone in its process, so that whatever a damaged file does to
// the parser stays here, and reads its file whole before it parses a byte of it: from then
// on it runs in its sandbox (platform/Sandbox.h), which lets it write its stream, manage
// its memory and end, and ends it for anything else.
//
// orvane-reader --make-forbidden-call=open|socket|execute FILE, for the tests only: reads
// FILE as usual, then, in its sandbox, opens FILE again, makes a network socket or runs
// itself, which must end it.

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/JetTables.h"
#include "platform/Files.h"
#include "platform/Heap.h"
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

// The stream of the board tables in the bytes of a board file. Every kind of board file is
// read from here.
std::string ReadTables(std::string bytes) {
  Encoding encoding(bytes.size());
  if (auto error = orvane::ReadJetBytes(std::move(bytes), encoding))
    return orvane::EncodeError(error->message);
  return encoding.encoder.Finish();
}

struct Command {
  std::string path;
  std::optional<ForbiddenCall> forbidden;  // made in the sandbox, for the tests
};

std::optional<Command> ParseCommand(int argc, char** argv) {
  if (argc == 2) return Command{argv[1], std::nullopt};
  if (argc != 3) return std::nullopt;
  const std::string_view flag = argv[1];
  for (auto [name, call] :
       {std::pair{"open", ForbiddenCall::Open}, std::pair{"socket", ForbiddenCall::Socket},
        std::pair{"execute", ForbiddenCall::Execute}})
    if (flag == std::string("--make-forbidden-call=") + name) return Command{argv[2], call};
  return std::nullopt;
}

std::string Run(const Command& command,
                [[maybe_unused]] const orvane::platform::OutputChannel& stream, const char* self) {
  orvane::Result<std::string> bytes = ReadFileBytes(command.path);
  // libmdb converts the texts of Jet 4 and Jet 3 files with iconv, which loads what it
  // needs from files when a conversion is first opened: loaded while that is allowed.
  orvane::platform::KeepTextConversionsLoaded({"UCS-2LE", "CP1252"});
#ifndef ORVANE_READER_WITHOUT_SANDBOX  // defined by the fuzz targets' diagnostic build alone
  if (auto failed = orvane::platform::EnterSandbox(stream))
    return orvane::EncodeError("the board reader cannot enter its sandbox: " + failed->message);
#endif
  if (command.forbidden)
    orvane::platform::MakeForbiddenCall(
        *command.forbidden, *command.forbidden == ForbiddenCall::Execute ? self : command.path);
  if (!bytes) return orvane::EncodeError(bytes.error().message);
  return ReadTables(std::move(*bytes));
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Command> command = ParseCommand(argc, argv);
  if (!command) {
    std::fputs("usage: orvane-reader FILE\n", stderr);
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
