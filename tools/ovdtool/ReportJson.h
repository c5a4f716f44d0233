#pragma once
// The fixture report as one JSON object (its shape is documented in the README).

#include <string>
#include <vector>

#include "JsonWriter.h"
#include "report/BoardReport.h"

namespace orvane::ovdtool {

std::string ReportJson(const std::string& file, const std::vector<std::string>& messages,
                       const BoardReport& report, const Board& board);

// The members of the probe checks: settings, probeClasses and their lists.
void WriteProbeJson(JsonWriter& j, const ProbeReport& probes, const Board& board);

}  // namespace orvane::ovdtool
