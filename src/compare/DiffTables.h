#pragma once
// A comparison as tables of texts (one per kind of item, and its summary) for CSV files and
// windows, and as readable lines. Positions read as the file's numbers (NumberText),
// distances with up to 9 significant digits.

#include <string>
#include <vector>

#include "compare/BoardDiff.h"
#include "report/ReportTables.h"

namespace orvane {

// The counts: "nails added", "nails removed", ... "nets renamed", "changes" (all of them).
struct DiffCount {
  std::string figure;
  size_t count;
};
std::vector<DiffCount> DiffCounts(const BoardDiff& diff);

// The summary as rows of figure and value: the counts, the tolerance, the shift and whether
// the outlines differ.
TextTable DiffSummaryTable(const BoardDiff& diff);

// The changes of nails, pins, parts and nets ("nails", "pins", "parts", "nets"), each row
// naming its change (added, removed, moved, changed, renamed) and its item.
std::vector<TextTable> DiffTables(const BoardDiff& diff);

// The summary (counts, shift, outlines) and then every change, one line each.
std::vector<std::string> DiffLines(const BoardDiff& diff);

// How an item names itself: "nail 12 (top)", "pin U1.3 (both)", "part U1".
std::string ItemText(const DiffItem& item);

// The line of one change: "nail 6 (bottom): added at (55.5, 25.5)", "...: removed from
// (x, y)", "...: moved 0.2 by (0.2, 0) from (x, y) to (x, y)", "...: net "CLK" -> "GND"".
std::string AddedText(const PlacedItem& added);
std::string RemovedText(const PlacedItem& removed);
std::string MovedText(const MovedItem& moved);
std::string ChangedText(const ChangedField& changed);

// The lines of the nets added, removed and renamed, appended to lines.
void NetLines(const NetChanges& nets, std::vector<std::string>& lines);

}  // namespace orvane
