#include "find/PinList.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "find/FindText.h"
#include "probe/Highlights.h"

namespace orvane {

namespace {

// The entries of a trimmed list: every single blank ends one entry, so two blanks in a
// row enclose an empty one. The empty text has no entries.
std::vector<std::string_view> SplitAtBlanks(std::string_view list) {
  std::vector<std::string_view> entries;
  if (list.empty()) return entries;
  size_t start = 0;
  for (size_t blank; (blank = list.find(' ', start)) != std::string_view::npos; start = blank + 1)
    entries.push_back(list.substr(start, blank - start));
  entries.push_back(list.substr(start));
  return entries;
}

// The key a pin is looked up by, upper-cased, so that entries match it whatever the case.
std::string PinKey(const PinRecord& pin) {
  return UpperCase(pin.Part + "." + std::to_string(pin.Pin));
}

// One scan over the pins of both sides. The budget starts at the number of empty entries
// and grows with every pin marked; the scan ends when it reaches the number of entries,
// so each non-empty entry pays for one pin, whichever entry the pin matched.
class PinListScan {
 public:
  PinListScan(Viewer& v, const std::vector<std::string_view>& entries)
      : v_(v),
        entryCount_(entries.size()),
        budget_(static_cast<size_t>(std::count(entries.begin(), entries.end(), ""))) {
    for (const std::string_view entry : entries)
      if (!entry.empty()) matched_.emplace(UpperCase(entry), false);
  }

  void MarkSide(std::vector<PinRecord>& pins, std::string& highlights, bool top) {
    for (size_t p = 0; p < pins.size() && budget_ != entryCount_; ++p) {
      const auto entry = matched_.find(PinKey(pins[p]));
      if (entry == matched_.end()) continue;
      entry->second = true;
      ++budget_;
      // Top pins take entry 2; bottom pins walk the term colours with the budget.
      pins[p].Colour = v_.TermColours[top ? 2 : budget_ % 4];
      AppendHighlight(highlights, static_cast<int64_t>(p));
      if (!first_) first_ = FoundItem{top, p};
    }
  }

  // The entries, in list order, that name no pin of either side. An entry left unmarked
  // because the budget was spent still names a pin and is not missing.
  std::vector<std::string> Missing(const std::vector<std::string_view>& entries) const {
    std::unordered_set<std::string> unmatched;
    for (const auto& [key, found] : matched_)
      if (!found) unmatched.insert(key);
    if (unmatched.empty()) return {};
    for (const auto* pins : {&v_.board.TopPins, &v_.board.BottomPins})
      for (const PinRecord& pin : *pins) unmatched.erase(PinKey(pin));
    std::vector<std::string> missing;
    for (const std::string_view entry : entries) {
      const std::string key = UpperCase(entry);
      if (unmatched.contains(key)) AddOnce(missing, key);
    }
    return missing;
  }

  std::optional<FoundItem> First() const { return first_; }

 private:
  Viewer& v_;
  std::unordered_map<std::string, bool> matched_;  // entry -> whether a pin matched it
  size_t entryCount_;
  size_t budget_;
  std::optional<FoundItem> first_;
};

}  // namespace

std::optional<FoundItem> MarkPinList(Viewer& v, std::string_view list,
                                     std::vector<std::string>* missing) {
  // The counters are wide, so a list of any length takes part in full.
  const std::vector<std::string_view> entries = SplitAtBlanks(TrimSpaces(list));
  if (entries.empty()) return std::nullopt;
  PinListScan scan(v, entries);
  scan.MarkSide(v.board.TopPins, v.TopPinHighlights, true);
  scan.MarkSide(v.board.BottomPins, v.BottomPinHighlights, false);
  if (missing) *missing = scan.Missing(entries);
  return scan.First();
}

std::string HighlightPinList(Viewer& v, const std::string& list) {
  const std::optional<FoundItem> first = MarkPinList(v, list);
  if (!first) return {};
  return (first->top ? "T " : "B ") + std::to_string(first->index);
}

}  // namespace orvane
