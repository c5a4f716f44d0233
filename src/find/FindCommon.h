#pragma once
// What the four find commands share: where a find landed, and bringing it into view.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/Viewer.h"

namespace orvane {

// The first item a find marked: its side and its index in that side's array.
struct FoundItem {
  bool top = true;
  size_t index = 0;
};

// Element 0 of an array, which the prompts take their examples from; a blank record for
// an array that holds none (no board loaded).
template <class Record>
const Record& FirstRecord(const std::vector<Record>& records) {
  static const Record blank{};
  return records.empty() ? blank : records.front();
}

// Gives every highlighted pin, nail and part box its normal colour back and empties the
// six lists, as every find does before it marks. Does not redraw.
void ClearAllHighlights(Viewer& v);

// Turns the board over when side top is not the one shown, then zooms about the canvas
// origin to BoardScale = FindScale. Does not redraw.
void TurnAndZoomToFind(Viewer& v, bool top);

// "Nail: 9999, 12 not found": what a find looked for and the board does not hold, after
// label; "" when every term was found.
std::string NotFoundNote(std::string_view label, const std::vector<std::string>& terms);

// "3 found on the side not shown: nail 12, pin U1.2, part R7": how many distinct nails,
// pins and part boxes are marked on the side not shown, the first three named (then "and
// 5 more"); "" when none are.
std::string HiddenSideNote(const Viewer& v);

// What stands between the parts of a find's status text, which hold double blanks of
// their own.
inline constexpr std::string_view kStatusSeparator = " | ";

// The parts of a find's status text that are not empty, kStatusSeparator apart.
std::string JoinStatus(std::initializer_list<std::string> parts);

// Writes a find's status text: the parts, then HiddenSideNote for the side now shown.
void SetFindStatus(Viewer& v, std::initializer_list<std::string> parts);

// After a turn: writes the last find's status text again for the side then hidden, unless
// the status bar has said something else since.
void RefreshFindStatus(Viewer& v);

// Adds term to terms unless it is there already, so each missing term is named once.
void AddOnce(std::vector<std::string>& terms, const std::string& term);

// Pans so that the canvas point (x, y) comes to the middle of Picture1; redraws.
void CentreOn(Viewer& v, double x, double y);

}  // namespace orvane
