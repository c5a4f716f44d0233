#pragma once
// The probe checks of the report as tables of text and summary lines, beside the report's
// other lists: every distance in file units, and in mil too once the unit is known.

#include <string>
#include <vector>

#include "report/BoardReport.h"
#include "report/ReportTables.h"

namespace orvane {

// The probe classes of each side, then nails too small for their type, near a pin of
// another net, near a part, near the outline, one-sided nets and nails on the wrong side.
std::vector<TextTable> ProbeTables(const ProbeReport& probes, const Board& board);

// The unit, the classes of each side and the count of each check, as readable lines.
std::vector<std::string> ProbeSummaryLines(const ProbeReport& probes);

// A keep-out as the report shows it: "0.015 file units (15 mil, the default)".
std::string KeepOutText(const KeepOut& keepOut);

// What the unit is, said plainly: "one file unit is 1 inch".
std::string UnitText(BoardUnit unit);

// What the probe classes say when the unit says no length.
inline constexpr const char* kClassesNeedUnit =
    "The probe classes need the board's unit: what one file unit is.";

}  // namespace orvane
