// ovdtool diff OLD.ovd NEW.ovd [--json] [--csv DIR] [--tolerance D]: what changed between
// two revisions of a board, as readable text, as one JSON object, or as CSV files.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "DiffJson.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "compare/DiffTables.h"
#include "model/ValueText.h"
#include "platform/Paths.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kDiffUsage =
    "usage: ovdtool diff OLD.ovd NEW.ovd [--json] [--csv DIR] [--tolerance D]\n"
    "  --json          the differences as one JSON object\n"
    "  --csv DIR       summary.csv, nails.csv, pins.csv, parts.csv and nets.csv in DIR\n"
    "  --tolerance D   moves of at most D file units are no moves (else any move counts)\n";

struct DiffOptions {
  std::vector<std::string> files;
  bool json = false;
  std::optional<std::string> csvDir;
  double tolerance = 0;
};

std::optional<DiffOptions> ParseDiffArgs(const Args& args) {
  DiffOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      o.json = true;
    } else if (args[i] == "--csv") {
      if (++i == args.size()) return std::nullopt;
      o.csvDir = args[i];
    } else if (args[i] == "--tolerance") {
      if (++i == args.size()) return std::nullopt;
      const std::optional<double> d = ParseNumber(args[i]);
      if (!d || !(*d >= 0) || !std::isfinite(*d)) return std::nullopt;
      o.tolerance = *d;
    } else if (args[i].rfind("--", 0) == 0 || o.files.size() == 2) {
      return std::nullopt;
    } else {
      o.files.push_back(args[i]);
    }
  }
  if (o.files.size() != 2 || (o.json && o.csvDir)) return std::nullopt;
  return o;
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The board at path, read as a load reads it on the main window's first canvas.
Result<FileBoard> Read(const std::string& path) {
  ReaderOptions reader;
  reader.readerPath = DefaultReaderPath();
  const BoardFileReader read = [&](const std::string& p) {
    return ReadBoardFileForLoad(p, reader);
  };
  return ReadFileBoard(read, path, ReadSettings{kCanvasWidth, kCanvasHeight});
}

void PrintText(const DiffOptions& o, const FileBoard& oldBoard, const FileBoard& newBoard,
               const BoardDiff& diff) {
  Print("Changes from " + o.files[0] + " to " + o.files[1] + "\n");
  for (const std::string& m : oldBoard.notices) Print("Old board message: " + m + "\n");
  for (const std::string& m : newBoard.notices) Print("New board message: " + m + "\n");
  for (const std::string& line : DiffLines(diff)) Print(line + "\n");
}

bool WriteTable(const std::filesystem::path& dir, const TextTable& t) {
  std::ofstream out(dir / (t.name + ".csv"), std::ios::binary | std::ios::trunc);
  out << TableCsv(t);
  out.close();
  return static_cast<bool>(out);
}

int WriteCsv(const std::filesystem::path& dir, const BoardDiff& diff) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::vector<TextTable> tables = DiffTables(diff);
  tables.insert(tables.begin(), DiffSummaryTable(diff));
  for (const TextTable& t : tables) {
    if (error || !WriteTable(dir, t)) {
      std::fprintf(stderr, "ovdtool diff: cannot write %s\n",
                   platform::PathText(dir / (t.name + ".csv")).c_str());
      return kFailed;
    }
  }
  return kOk;
}

// A board that does not load, reported as ovdtool info reports it (and ovdtool report):
// the viewer's load of it, as JSON.
void PrintFailure(const std::string& file, const std::string& error) {
  ToolBoard board;
  const LoadResult result = board.Load(file);
  if (result.loaded)  // the file changed between the two reads
    std::fprintf(stderr, "ovdtool diff: %s\n", error.c_str());
  else
    Print(LoadInfoJson(file, board, result, false));
}

}  // namespace

int Diff(const Args& args) {
  const auto options = ParseDiffArgs(args);
  if (!options || AsksForHelp(args)) return PrintUsage(kDiffUsage, AsksForHelp(args));
  // The two boards are read at once, each by a reader process of its own.
  std::future<Result<FileBoard>> reading =
      std::async(std::launch::async, [&] { return Read(options->files[0]); });
  Result<FileBoard> newBoard = Read(options->files[1]);
  Result<FileBoard> oldBoard = reading.get();
  for (const auto* board : {&oldBoard, &newBoard}) {
    if (board->ok()) continue;
    PrintFailure(options->files[board == &oldBoard ? 0 : 1], board->error().message);
    return kFailed;
  }
  const BoardDiff diff = CompareBoards(*oldBoard, *newBoard, {options->tolerance});
  if (options->csvDir) return WriteCsv(*options->csvDir, diff);
  if (options->json)
    Print(DiffJson(options->files[0], options->files[1], diff));
  else
    PrintText(*options, *oldBoard, *newBoard, diff);
  return kOk;
}

}  // namespace orvane::ovdtool
