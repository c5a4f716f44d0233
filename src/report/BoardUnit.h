#pragma once
// What one file unit of a board is. The file does not say, so it is a choice, given by
// whoever asks for the report; until it is made, nothing is converted and the checks that
// need a length in the world (the probe classes, the keep-outs' defaults) say so.

#include <optional>
#include <string_view>

namespace orvane {

// Unknown: not chosen. File: chosen to be the file's own unit, converted to nothing.
enum class BoardUnit { Unknown, File, Inch, Mil, Mm };

// "unknown", "file", "inch", "mil", "mm".
const char* BoardUnitName(BoardUnit unit);
// The unit of one of those names (letter case ignored); nullopt for any other text.
std::optional<BoardUnit> ParseBoardUnit(std::string_view name);

// The mils in one file unit; nullopt when the unit says no length.
std::optional<double> MilPerFileUnit(BoardUnit unit);

}  // namespace orvane
