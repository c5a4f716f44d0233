#pragma once
// The six highlight lists: texts of blank-separated decimal indices naming the records
// that carry a colour other than their normal one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Viewer.h"

namespace orvane {

// Appends one blank and the decimal index to the list: "" becomes " 12", then " 12 40".
void AppendHighlight(std::string& list, int64_t index);

// Makes the list the decimal index alone, with no blank: "5".
void SetHighlight(std::string& list, int64_t index);

// The entries of a list, in order, blanks at both ends ignored. A piece that is not a
// decimal integer is left out, as no writer produces one.
std::vector<int64_t> ReadHighlightList(std::string_view list);

// True when nothing but blanks remains of the text (one list or several joined).
bool IsHighlightListEmpty(std::string_view text);

// Gives the records named in the four pin and nail lists PinNailColour and empties those
// lists; entries that are no index of the current arrays are skipped. Does not redraw.
void ClearPinNailHighlights(Viewer& v);

// The same for the two part lists and PartColour.
void ClearPartHighlights(Viewer& v);

}  // namespace orvane
