#pragma once
// The fixture report as one JSON object (its shape is documented in the README).

#include <string>
#include <vector>

#include "report/BoardReport.h"

namespace orvane::ovdtool {

std::string ReportJson(const std::string& file, const std::vector<std::string>& messages,
                       const BoardReport& report, const Board& board);

}  // namespace orvane::ovdtool
