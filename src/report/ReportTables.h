#pragma once
// The report's summary and lists as tables of texts, for the readable text, the CSV files
// and the window: one table per list, each with a file name and a title.

#include <string>
#include <vector>

#include "report/BoardReport.h"

namespace orvane {

// What a row of the report stands for on the board, for locating it.
struct RowTarget {
  enum class Kind { None, Net, Part, Nails };
  Kind kind = Kind::None;
  std::string name;             // the net or the part
  bool top = true;              // the side of the nails
  std::vector<uint32_t> nails;  // one nail, a pair, or those at one place
};

struct TextTable {
  std::string name;                  // file name stem: "nets-without-nail"
  std::string title;                 // "Nets without a nail"
  std::vector<std::string> columns;  // the CSV file's keys: "nailA"
  std::vector<std::string> headers;  // the same in words, with units: "Nail"
  std::string note{};                // what a reader should know of the rows, if anything
  std::vector<std::vector<std::string>> rows{};
  std::vector<RowTarget> targets{};  // one per row; none for the summary
};

// The summary as rows of figure and value ("nodalAccess", "87.5").
TextTable SummaryTable(const ReportSummary& summary);

// The summary as readable lines.
std::vector<std::string> SummaryLines(const BoardReport& report);

// The lists of the report, in order: nets without a nail, parts without a nail, parts
// partly reached, nails on a net no pin has, nails without a net, nail pairs, nails at
// one place, nail names used twice, then the probe checks (ProbeTables).
std::vector<TextTable> ReportTables(const BoardReport& report, const Board& board);

// A table as CSV text: its columns, then its rows.
std::string TableCsv(const TextTable& table);

// A number as the report writes it: integers plainly, others in up to 9 significant digits.
std::string FigureText(double value);

}  // namespace orvane
