// ovdtool report FILE.ovd [--json] [--csv DIR] [--spacing D] [--unit U] [--keepout-* D]:
// the fixture report of a board as readable text, as one JSON object, or as one CSV file
// per list. A PDF (--pdf) is painted by the render program, to which ovdtool hands it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "CadFacts.h"
#include "Output.h"
#include "ReportJson.h"
#include "ReportOptions.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "model/ValueText.h"
#include "platform/Paths.h"
#include "report/ReportTables.h"

namespace orvane::ovdtool {

namespace {

// A table with its columns padded to their widest cell.
void PrintTable(const TextTable& t) {
  if (t.rows.empty()) {
    Print(t.title + ": none\n");
    return;
  }
  Print(t.title + " (" + std::to_string(t.rows.size()) + ")\n");
  if (!t.note.empty()) Print("  " + t.note + "\n");
  std::vector<size_t> widths(t.headers.size());
  for (size_t c = 0; c < t.headers.size(); ++c) widths[c] = t.headers[c].size();
  for (const auto& row : t.rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text = " ";
    for (size_t c = 0; c < cells.size(); ++c)
      text +=
          " " + cells[c] + std::string(c + 1 < cells.size() ? widths[c] - cells[c].size() : 0, ' ');
    Print(text + "\n");
  };
  line(t.headers);
  for (const auto& row : t.rows) line(row);
}

void PrintText(const std::string& file, const ToolBoard& board, const BoardReport& report) {
  Print("Report of " + file + "\n");
  for (const std::string& m : board.shell.Messages()) Print("Message: " + m + "\n");
  for (const std::string& line : SummaryLines(report)) Print(line + "\n");
  if (const std::string access = PotentialAccessLine(file); !access.empty()) Print(access + "\n");
  for (const TextTable& table : ReportTables(report, board.v.board)) {
    Print("\n");
    PrintTable(table);
  }
}

int WriteCsv(const std::filesystem::path& dir, const BoardReport& report, const Board& board) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "ovdtool report: cannot make the folder %s: %s\n",
                 platform::PathText(dir).c_str(), error.message().c_str());
    return kFailed;
  }
  std::vector<TextTable> tables = ReportTables(report, board);
  tables.insert(tables.begin(), SummaryTable(report.summary));
  for (const TextTable& t : tables) {
    const std::filesystem::path path = dir / (t.name + ".csv");
    if (const auto why = WriteWholeFile(platform::PathText(path), TableCsv(t))) {
      std::fprintf(stderr, "ovdtool report: cannot write %s: %s\n",
                   platform::PathText(path).c_str(), why->c_str());
      return kFailed;
    }
  }
  return kOk;
}

}  // namespace

int Report(const Args& args) {
  const auto options = ParseReportArgs(args);
  if (!options || AsksForHelp(args)) return PrintUsage(kReportUsage, AsksForHelp(args));
  ToolBoard board;
  const LoadResult result = board.Load(options->file);
  if (!result.loaded) {
    Print(LoadInfoJson(options->file, board, result, false));
    return kFailed;
  }
  const Board& b = board.v.board;
  ProbeSettings probes = options->probes;
  probes.partMargin = PartBoxMargin(board.v.settings);
  const BoardReport report =
      MakeBoardReport(b, BoardIndex(b), board.v.view.BoardScale, options->spacing, 20, probes);
  if (options->csvDir) return WriteCsv(*options->csvDir, report, b);
  if (options->json)
    Print(ReportJson(options->file, board.shell.Messages(), report, b));
  else
    PrintText(options->file, board, report);
  return OutputWritten("report") ? kOk : kFailed;
}

}  // namespace orvane::ovdtool
