#pragma once
// What one file unit is, as the user says it (never guessed), and numbers in file units
// written with their unit.

#include <optional>
#include <string>
#include <string_view>

#include "model/FileFrame.h"

namespace orvane {

inline constexpr LengthUnit kLengthUnits[] = {LengthUnit::File, LengthUnit::Inch, LengthUnit::Mil,
                                              LengthUnit::Mm};

// "file", "inch", "mil", "mm": the names ovdtool and the settings use.
std::string_view UnitName(LengthUnit unit);
std::optional<LengthUnit> UnitNamed(std::string_view name);
// The unit written after a number: "file units", "in", "mil", "mm".
std::string_view UnitSymbol(LengthUnit unit);

// Mils in one unit; none for file units.
std::optional<double> MilsPerUnit(LengthUnit unit);

// A value read back from the canvas, on the file's own precision: rounded to 9 significant
// digits and to a millionth of a unit, so that a value the file gives exactly comes back
// exactly whatever pan, zoom and turn did to the canvas coordinates.
double FileValue(double v);
// A value computed from file values (a difference, a distance) rounded to 9 significant
// digits, as the report gives its distances.
double SignificantValue(double v);

// The shortest text of a value in file units, at most six decimals: "12.5", "-0.0254", "40".
std::string FileNumberText(double v);
// "12.5 mil", "12.5 file units".
std::string LengthText(double v, LengthUnit unit);

// The file position of a canvas point, each coordinate on the file's precision.
FilePoint FilePosition(const FileFrame& frame, double canvasX, double canvasY);

// "X 12.5 mil  Y 40 mil" (the pointer's position in the status bar).
std::string PositionText(const FilePoint& p, LengthUnit unit);

}  // namespace orvane
