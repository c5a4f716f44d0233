#pragma once
// The fixture report on paper, for a printer or a PDF file: a title block, the summary,
// each list as a table that breaks across pages with its headers repeated, and a picture
// of each side with the nails of the findings marked; every page numbered "k of n".

#include <QPagedPaintDevice>
#include <optional>
#include <string>

#include "report/BoardReport.h"

namespace orvane {

struct ReportPaper {
  std::string file;      // the board file as named
  std::string fileDate;  // when it was last written
  std::string printed;   // when the report is printed
  const BoardReport* report = nullptr;
  const Board* board = nullptr;
  bool heldTop = true;  // the side the board's coordinates show; the other is mirrored
};

// Paints the report onto device's pages from its current one; false when the device
// cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, const ReportPaper& paper);

// Writes the report as a PDF file of A4 pages; the reason when it cannot.
std::optional<std::string> WriteReportPdf(const std::string& path, const ReportPaper& paper);

// The date of a file as the title block shows it, "" when it has none.
std::string FileDateText(const std::string& path);
// Now, as the title block shows it.
std::string NowText();

}  // namespace orvane
