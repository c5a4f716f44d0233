#include "find/FindCommands.h"
#include "probe/Highlights.h"
#include "view/Zoom.h"

namespace orvane {

namespace {

template <class Record>
void Mark(std::vector<Record>& top, std::vector<Record>& bottom, std::string& topList,
          std::string& bottomList, const std::vector<FoundItem>& items, int16_t colour) {
  for (const FoundItem& item : items) {
    auto& records = item.top ? top : bottom;
    if (item.index >= records.size()) continue;
    records[item.index].Colour = colour;
    AppendHighlight(item.top ? topList : bottomList, static_cast<int64_t>(item.index));
  }
}

}  // namespace

void MarkTerms(Viewer& v, const std::vector<TermMarks>& terms) {
  ClearAllHighlights(v);
  Board& b = v.board;
  for (size_t k = 0; k < terms.size(); ++k) {
    const int16_t colour =
        v.settings.TermColours[terms[k].colourEntry % v.settings.TermColours.size()];
    Mark(b.TopPins, b.BottomPins, v.marks.TopPinHighlights, v.marks.BottomPinHighlights,
         terms[k].pins, colour);
    Mark(b.TopNails, b.BottomNails, v.marks.TopNailHighlights, v.marks.BottomNailHighlights,
         terms[k].nails, colour);
    Mark(b.TopParts, b.BottomParts, v.marks.TopPartHighlights, v.marks.BottomPartHighlights,
         terms[k].boxes, colour);
  }
  ZoomToFit(v);
}

}  // namespace orvane
