#include "view/Units.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvane {

namespace {

struct UnitInfo {
  LengthUnit unit;
  const char* name;
  const char* symbol;
  double mils;  // 0: not known
};

constexpr UnitInfo kUnitInfo[] = {
    {LengthUnit::File, "file", "file units", 0},
    {LengthUnit::Inch, "inch", "in", 1000},
    {LengthUnit::Mil, "mil", "mil", 1},
    {LengthUnit::Mm, "mm", "mm", 1 / 0.0254},
};

const UnitInfo& InfoOf(LengthUnit unit) {
  for (const UnitInfo& info : kUnitInfo)
    if (info.unit == unit) return info;
  return kUnitInfo[0];
}

}  // namespace

std::string_view UnitName(LengthUnit unit) {
  return InfoOf(unit).name;
}

std::optional<LengthUnit> UnitNamed(std::string_view name) {
  for (const UnitInfo& info : kUnitInfo)
    if (name == info.name) return info.unit;
  return std::nullopt;
}

std::string_view UnitSymbol(LengthUnit unit) {
  return InfoOf(unit).symbol;
}

std::optional<double> MilsPerUnit(LengthUnit unit) {
  const double mils = InfoOf(unit).mils;
  if (mils > 0) return mils;
  return std::nullopt;
}

double SignificantValue(double v) {
  if (!std::isfinite(v)) return v;
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return 0.0 + std::strtod(text, nullptr);  // 0 + keeps a zero positive
}

double FileValue(double v) {
  if (!std::isfinite(v)) return v;
  return 0.0 + std::nearbyint(SignificantValue(v) * 1e6) / 1e6;
}

std::string FileNumberText(double v) {
  char text[48];
  std::snprintf(text, sizeof text, "%.6f", FileValue(v));
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string LengthText(double v, LengthUnit unit) {
  return FileNumberText(v) + " " + std::string(UnitSymbol(unit));
}

FilePoint FilePosition(const FileFrame& frame, double canvasX, double canvasY) {
  const FilePoint p = frame.ToFile(canvasX, canvasY);
  return {FileValue(p.x), FileValue(p.y)};
}

std::string PositionText(const FilePoint& p, LengthUnit unit) {
  return "X " + LengthText(p.x, unit) + "  Y " + LengthText(p.y, unit);
}

}  // namespace orvane
