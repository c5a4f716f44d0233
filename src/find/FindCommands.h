#pragma once
// The four find commands of the menu bar (and the keys C, A, P and N).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "find/FindCommon.h"
#include "model/Viewer.h"

namespace orvane {

void FindComponent(Viewer& v);
void FindNail(Viewer& v);
void FindPin(Viewer& v);
void FindNet(Viewer& v);

// The same finds for answers already given (as the finds compare them, after their prompt
// has trimmed and upper-cased the typed text): what each find does once its prompt has
// returned. The lists window locates its rows through them, so that a located item is
// marked and shown exactly as a found one.
void FindComponentNamed(Viewer& v, const std::string& answer);  // "U7" or "U7.1.2"
void FindNailsNamed(Viewer& v, const std::array<std::string, 3>& terms);
void FindPinsNamed(Viewer& v, const std::string& list);  // "U7.1 R2.2"
void FindNetNamed(Viewer& v, const std::string& net);

// Marks the given nails of one side (indices into TopNails or BottomNails) in the colours
// a find of that many nail terms gives them, describes the first in the status bar as
// Find Nail does, turns to their side, zooms to the find scale and centres the view
// between them. Nails that are no index of the side are left out.
void FindNailsAt(Viewer& v, bool top, const std::vector<uint32_t>& nails);

// The items of one term of a work list: pin records, nails and part boxes of both sides,
// and the entry of TermColours they are marked in.
struct TermMarks {
  std::vector<FoundItem> pins, nails, boxes;
  size_t colourEntry = 1;
};

// Clears every highlight and marks the items of each term in its colour. Then shows the
// whole board, as a net find does. Items that are no index of their array are left out.
void MarkTerms(Viewer& v, const std::vector<TermMarks>& terms);

}  // namespace orvane
