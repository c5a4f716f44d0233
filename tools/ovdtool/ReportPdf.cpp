// ovdtool report FILE.ovd --pdf OUT.pdf [settings]: the report on paper, painted with Qt in
// the render program.

#include <QGuiApplication>
#include <cstdio>

#include "ReportOptions.h"
#include "ToolBoard.h"
#include "qt/lists/ReportPaper.h"

namespace orvane::ovdtool {

int ReportPdf(const Args& args) {
  const auto options = ParseReportArgs(args);
  if (!options || !options->pdf || AsksForHelp(args))
    return PrintUsage(kReportUsage, AsksForHelp(args));
  ToolBoard board;
  const LoadResult result = board.Load(options->file);
  if (!result.loaded) {
    std::fprintf(stderr, "ovdtool report: %s does not load: %s\n", options->file.c_str(),
                 result.error.c_str());
    return kFailed;
  }
  const Board& b = board.v.board;
  ProbeSettings probes = options->probes;
  probes.partMargin = PartBoxMargin(board.v.settings);
  const BoardReport report =
      MakeBoardReport(b, BoardIndex(b), board.v.view.BoardScale, options->spacing, 20, probes);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "ovdtool";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  const ReportPaper paper{options->file,       FileDateText(options->file), NowText(), &report, &b,
                          board.v.view.ShowTop};
  if (const auto why = WriteReportPdf(*options->pdf, paper)) {
    std::fprintf(stderr, "ovdtool report: cannot write %s: %s\n", options->pdf->c_str(),
                 why->c_str());
    return kFailed;
  }
  return kOk;
}

}  // namespace orvane::ovdtool
