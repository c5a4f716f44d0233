// The options of ovdtool report, shared by ovdtool and the program that paints its PDF.

#include "ReportOptions.h"

#include <algorithm>
#include <cmath>

#include "model/ValueText.h"

namespace orvane::ovdtool {

const char* const kReportUsage =
    "usage: ovdtool report FILE.ovd [--json | --csv DIR | --pdf OUT.pdf] [--spacing D] [--unit U]\n"
    "                [--keepout-pin D] [--keepout-part D] [--keepout-outline D]\n"
    "  --json        the report as one JSON object\n"
    "  --csv DIR     one CSV file per list, and summary.csv, in DIR\n"
    "  --pdf OUT.pdf the report on A4 pages: title block, summary, lists, each side\n"
    "  --spacing D   the pairs of nails closer than D file units, all counted, the nearest\n"
    "                5,000 of each side listed (else the 20 closest of each side)\n"
    "  --unit U      what one file unit is: file, inch, mil or mm (else unknown: the probe\n"
    "                classes and the keep-outs' defaults need it)\n"
    "  --keepout-pin D      nails closer than D file units to a pin of another net\n"
    "                       (default 15 mil)\n"
    "  --keepout-part D     nails inside a part box or closer than D to it (default 25 mil)\n"
    "  --keepout-outline D  nails outside the outline or closer than D to it\n"
    "                       (default 100 mil)\n";

namespace {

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

}  // namespace

std::optional<ReportOptions> ParseReportArgs(const Args& args) {
  ReportOptions o;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      o.json = true;
    } else if (args[i] == "--pdf") {
      if (++i == args.size()) return std::nullopt;
      o.pdf = args[i];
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
  const int outputs = int(o.json) + int(o.csvDir.has_value()) + int(o.pdf.has_value());
  if (!haveFile || outputs > 1) return std::nullopt;
  return o;
}

bool AsksForPdf(const Args& args) {
  return std::find(args.begin(), args.end(), "--pdf") != args.end();
}

}  // namespace orvane::ovdtool
