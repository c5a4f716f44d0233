#pragma once
// The options of ovdtool report, parsed.

#include <optional>
#include <string>

#include "Subcommands.h"
#include "report/ProbeChecks.h"

namespace orvane::ovdtool {

extern const char* const kReportUsage;

struct ReportOptions {
  std::string file;
  bool json = false;
  std::optional<std::string> csvDir;
  std::optional<std::string> pdf;
  std::optional<double> spacing;
  ProbeSettings probes;
};

// The options, or nullopt for a usage error.
std::optional<ReportOptions> ParseReportArgs(const Args& args);

// Whether the arguments ask for a PDF, which the render program paints.
bool AsksForPdf(const Args& args);

// ovdtool report ... --pdf OUT.pdf, in the render program.
int ReportPdf(const Args& args);

}  // namespace orvane::ovdtool
