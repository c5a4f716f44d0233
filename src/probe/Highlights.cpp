#include "probe/Highlights.h"

#include <charconv>

namespace orvane {
namespace {

constexpr char kBlank = ' ';

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

// Gives every record the list names the colour, skipping indices outside the array (a
// list may outlive the board it was written for), and empties the list.
template <class Record>
void RestoreColours(std::vector<Record>& records, std::string& list, int16_t colour) {
  for (const int64_t index : ReadHighlightList(list)) {
    if (index >= 0 && static_cast<uint64_t>(index) < records.size())
      records[static_cast<size_t>(index)].Colour = colour;
  }
  list.clear();
}

}  // namespace

void AppendHighlight(std::string& list, int64_t index) {
  list += kBlank;
  list += std::to_string(index);
}

void SetHighlight(std::string& list, int64_t index) {
  list = std::to_string(index);
}

std::vector<int64_t> ReadHighlightList(std::string_view list) {
  std::vector<int64_t> entries;
  std::string_view rest = TrimBlanks(list);
  while (!rest.empty()) {
    const auto blank = rest.find(kBlank);
    const std::string_view piece = rest.substr(0, blank);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error == std::errc() && end == piece.data() + piece.size()) entries.push_back(value);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  return entries;
}

bool IsHighlightListEmpty(std::string_view text) {
  return TrimBlanks(text).empty();
}

void ClearPinNailHighlights(Viewer& v) {
  v.marks.StepRingItem = -1;  // its mark is going
  RestoreColours(v.board.TopPins, v.marks.TopPinHighlights, v.settings.PinNailColour);
  RestoreColours(v.board.BottomPins, v.marks.BottomPinHighlights, v.settings.PinNailColour);
  RestoreColours(v.board.TopNails, v.marks.TopNailHighlights, v.settings.PinNailColour);
  RestoreColours(v.board.BottomNails, v.marks.BottomNailHighlights, v.settings.PinNailColour);
}

void ClearPartHighlights(Viewer& v) {
  RestoreColours(v.board.TopParts, v.marks.TopPartHighlights, v.settings.PartColour);
  RestoreColours(v.board.BottomParts, v.marks.BottomPartHighlights, v.settings.PartColour);
}

}  // namespace orvane
