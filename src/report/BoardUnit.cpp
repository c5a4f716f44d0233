#include "report/BoardUnit.h"

#include "model/ValueText.h"

namespace orvane {

namespace {

constexpr BoardUnit kUnits[] = {BoardUnit::Unknown, BoardUnit::File, BoardUnit::Inch,
                                BoardUnit::Mil, BoardUnit::Mm};

}  // namespace

const char* BoardUnitName(BoardUnit unit) {
  switch (unit) {
    case BoardUnit::File: return "file";
    case BoardUnit::Inch: return "inch";
    case BoardUnit::Mil: return "mil";
    case BoardUnit::Mm: return "mm";
    case BoardUnit::Unknown: break;
  }
  return "unknown";
}

std::optional<BoardUnit> ParseBoardUnit(std::string_view name) {
  for (const BoardUnit unit : kUnits)
    if (EqualsIgnoringCase(name, BoardUnitName(unit))) return unit;
  return std::nullopt;
}

std::optional<double> MilPerFileUnit(BoardUnit unit) {
  switch (unit) {
    case BoardUnit::Inch: return 1000.0;
    case BoardUnit::Mil: return 1.0;
    case BoardUnit::Mm: return 1000.0 / 25.4;
    case BoardUnit::Unknown:
    case BoardUnit::File: break;
  }
  return std::nullopt;
}

}  // namespace orvane
