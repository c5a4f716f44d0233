// ovdtool report FILE.ovd [--json] [--csv DIR] [--spacing D] [--unit U] [--keepout-* D]:
// the fixture report of a board as readable text, as one JSON object, or as one CSV file
// per list.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "CadFacts.h"
#include "Output.h"
#include "ReportJson.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "model/ValueText.h"
#include "report/ReportTables.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kReportUsage =
    "usage: ovdtool report FILE.ovd [--json] [--csv DIR] [--spacing D] [--unit U]\n"
    "                [--keepout-pin D] [--keepout-part D] [--keepout-outline D]\n"
    "  --json        the report as one JSON object\n"
    "  --csv DIR     one CSV file per list, and summary.csv, in DIR\n"
    "  --spacing D   the pairs of nails closer than D file units, all counted, the nearest\n"
    "                5,000 of each side listed (else the 20 closest of each side)\n"
    "  --unit U      what one file unit is: file, inch, mil or mm (else unknown: the probe\n"
    "                classes and the keep-outs' defaults need it)\n"
    "  --keepout-pin D      nails closer than D file units to a pin of another net\n"
    "                       (default 15 mil)\n"
    "  --keepout-part D     nails inside a part box or closer than D to it (default 25 mil)\n"
    "  --keepout-outline D  nails outside the outline or closer than D to it\n"
    "                       (default 100 mil)\n";

struct ReportOptions {
  std::string file;
  bool json = false;
  std::optional<std::string> csvDir;
  std::optional<double> spacing;
  ProbeSettings probes;
};

// A distance of zero or more file units.
std::optional<double> DistanceArg(const std::string& text) {
  const std::optional<double> d = ParseNumber(text);
  if (!d || !(*d >= 0) || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// The option at args[i] and its value, if it is one of the probe checks' settings; false
// for a value that is missing or wrong.
bool ParseProbeArg(const Args& args, size_t& i, ProbeSettings& s) {
  const std::string& name = args[i];
  if (++i == args.size()) return false;
  if (name == "--unit") {
    const std::optional<BoardUnit> unit = ParseBoardUnit(args[i]);
    if (unit) s.unit = *unit;
    return unit.has_value();
  }
  std::optional<double>& keepOut = name == "--keepout-pin"    ? s.keepOutPin
                                   : name == "--keepout-part" ? s.keepOutPart
                                                              : s.keepOutOutline;
  keepOut = DistanceArg(args[i]);
  return keepOut.has_value();
}

bool IsProbeOption(const std::string& arg) {
  return arg == "--unit" || arg == "--keepout-pin" || arg == "--keepout-part" ||
         arg == "--keepout-outline";
}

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
    } else if (IsProbeOption(args[i])) {
      if (!ParseProbeArg(args, i, o.probes)) return std::nullopt;
    } else if (args[i].rfind("--", 0) == 0 || haveFile) {
      return std::nullopt;
    } else {
      o.file = args[i], haveFile = true;
    }
  }
  if (!haveFile || (o.json && o.csvDir)) return std::nullopt;
  return o;
}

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
    std::fprintf(stderr, "ovdtool report: cannot make the folder %s: %s\n", dir.c_str(),
                 error.message().c_str());
    return kFailed;
  }
  std::vector<TextTable> tables = ReportTables(report, board);
  tables.insert(tables.begin(), SummaryTable(report.summary));
  for (const TextTable& t : tables) {
    const std::filesystem::path path = dir / (t.name + ".csv");
    if (const auto why = WriteWholeFile(path, TableCsv(t))) {
      std::fprintf(stderr, "ovdtool report: cannot write %s: %s\n", path.c_str(), why->c_str());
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
  const BoardReport report =
      MakeBoardReport(b, BoardIndex(b), board.v.BoardScale, options->spacing, 20, options->probes);
  if (options->csvDir) return WriteCsv(*options->csvDir, report, b);
  if (options->json)
    Print(ReportJson(options->file, board.shell.Messages(), report, b));
  else
    PrintText(options->file, board, report);
  return OutputWritten("report") ? kOk : kFailed;
}

}  // namespace orvane::ovdtool
