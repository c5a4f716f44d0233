// ovdtool report FILE.ovd [--json] [--csv DIR] [--spacing D]: the fixture report of a
// board as readable text, as one JSON object, or as one CSV file per list.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ReportJson.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "model/ValueText.h"
#include "platform/Paths.h"
#include "report/ReportTables.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kReportUsage =
    "usage: ovdtool report FILE.ovd [--json] [--csv DIR] [--spacing D]\n"
    "  --json        the report as one JSON object\n"
    "  --csv DIR     one CSV file per list, and summary.csv, in DIR\n"
    "  --spacing D   every pair of nails closer than D file units (else the 20 closest)\n";

struct ReportOptions {
  std::string file;
  bool json = false;
  std::optional<std::string> csvDir;
  std::optional<double> spacing;
};

std::optional<ReportOptions> ParseReportArgs(const Args& args) {
  ReportOptions o;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      o.json = true;
    } else if (args[i] == "--csv") {
      if (++i == args.size()) return std::nullopt;
      o.csvDir = args[i];
    } else if (args[i] == "--spacing") {
      if (++i == args.size()) return std::nullopt;
      o.spacing = ParseNumber(args[i]);
      if (!o.spacing || !(*o.spacing > 0) || !std::isfinite(*o.spacing)) return std::nullopt;
    } else if (args[i].rfind("--", 0) == 0 || haveFile) {
      return std::nullopt;
    } else {
      o.file = args[i], haveFile = true;
    }
  }
  if (!haveFile || (o.json && o.csvDir)) return std::nullopt;
  return o;
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// A table with its columns padded to their widest cell.
void PrintTable(const TextTable& t) {
  if (t.rows.empty()) {
    Print(t.title + ": none\n");
    return;
  }
  Print(t.title + " (" + std::to_string(t.rows.size()) + ")\n");
  std::vector<size_t> widths(t.columns.size());
  for (size_t c = 0; c < t.columns.size(); ++c) widths[c] = t.columns[c].size();
  for (const auto& row : t.rows)
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text = " ";
    for (size_t c = 0; c < cells.size(); ++c)
      text +=
          " " + cells[c] + std::string(c + 1 < cells.size() ? widths[c] - cells[c].size() : 0, ' ');
    Print(text + "\n");
  };
  line(t.columns);
  for (const auto& row : t.rows) line(row);
}

void PrintText(const std::string& file, const ToolBoard& board, const BoardReport& report) {
  Print("Report of " + file + "\n");
  for (const std::string& m : board.shell.Messages()) Print("Message: " + m + "\n");
  for (const std::string& line : SummaryLines(report)) Print(line + "\n");
  for (const TextTable& table : ReportTables(report, board.v.board)) {
    Print("\n");
    PrintTable(table);
  }
}

bool WriteTable(const std::filesystem::path& dir, const TextTable& t) {
  std::ofstream out(dir / (t.name + ".csv"), std::ios::binary | std::ios::trunc);
  out << TableCsv(t);
  out.close();
  return static_cast<bool>(out);
}

int WriteCsv(const std::filesystem::path& dir, const BoardReport& report, const Board& board) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  std::vector<TextTable> tables = ReportTables(report, board);
  tables.insert(tables.begin(), SummaryTable(report.summary));
  for (const TextTable& t : tables) {
    if (error || !WriteTable(dir, t)) {
      std::fprintf(stderr, "ovdtool report: cannot write %s\n",
                   platform::PathText(dir / (t.name + ".csv")).c_str());
      return kFailed;
    }
  }
  return kOk;
}

}  // namespace

int Report(const Args& args) {
  const auto options = ParseReportArgs(args);
  if (!options) {
    std::fputs(kReportUsage, stderr);
    return kUsage;
  }
  ToolBoard board;
  const LoadResult result = board.Load(options->file);
  if (!result.loaded) {
    Print(LoadInfoJson(options->file, board, result, false));
    return kFailed;
  }
  const Board& b = board.v.board;
  const BoardReport report =
      MakeBoardReport(b, BoardIndex(b), board.v.BoardScale, options->spacing);
  if (options->csvDir) return WriteCsv(platform::PathOf(*options->csvDir), report, b);
  if (options->json)
    Print(ReportJson(options->file, board.shell.Messages(), report, b));
  else
    PrintText(options->file, board, report);
  return kOk;
}

}  // namespace orvane::ovdtool
