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

// The keys a pin is looked up by, upper-cased, so that entries match it whatever the case:
// PART.NUMBER, and PART.NAME for the name the lists and the nail detail window show.
std::string PinKey(const PinRecord& pin) {
  return UpperCase(pin.Part + "." + std::to_string(pin.Pin));
}
// "" for a pin without a name, which no entry is.
std::string PinNameKey(const PinRecord& pin) {
  return pin.Name.empty() ? std::string() : UpperCase(pin.Part + "." + pin.Name);
}

// What an entry asks for: whether some pin has it as its PART.NUMBER (then it names pins
// by number only), and whether a pin has been marked for it.
struct EntryState {
  bool byNumber = false;
  bool found = false;
};

// One scan over the pins of both sides. The budget starts at the number of empty entries
// and grows with every pin marked; the scan ends when it reaches the number of entries,
// so each non-empty entry pays for one pin, whichever entry the pin matched. An entry
// names pins by number when any pin of the board has that PART.NUMBER, else by name.
class PinListScan {
 public:
  PinListScan(Viewer& v, const std::vector<std::string_view>& entries)
      : v_(v),
        entryCount_(entries.size()),
        budget_(static_cast<size_t>(std::count(entries.begin(), entries.end(), ""))) {
    for (const std::string_view entry : entries)
      if (!entry.empty()) matched_.emplace(UpperCase(entry), EntryState{});
    for (const auto* pins : {&v.board.TopPins, &v.board.BottomPins})
      for (const PinRecord& pin : *pins)
        if (const auto entry = matched_.find(PinKey(pin)); entry != matched_.end())
          entry->second.byNumber = true;
  }

  void MarkSide(std::vector<PinRecord>& pins, std::string& highlights, bool top) {
    for (size_t p = 0; p < pins.size() && budget_ != entryCount_; ++p) {
      const auto entry = EntryOf(pins[p]);
      if (entry == matched_.end()) continue;
      entry->second.found = true;
      ++budget_;
      // Top pins take entry 2; bottom pins walk the term colours with the budget.
      pins[p].Colour = v_.settings.TermColours[top ? 2 : budget_ % 4];
      AppendHighlight(highlights, static_cast<int64_t>(p));
      if (!first_) first_ = FoundItem{top, p};
    }
  }

  // The entries, in list order, that name no pin of either side. An entry left unmarked
  // because the budget was spent still names a pin and is not missing.
  std::vector<std::string> Missing(const std::vector<std::string_view>& entries) const {
    std::unordered_set<std::string> unmatched;
    for (const auto& [key, state] : matched_)
      if (!state.found && !state.byNumber) unmatched.insert(key);
    if (unmatched.empty()) return {};
    for (const auto* pins : {&v_.board.TopPins, &v_.board.BottomPins})
      for (const PinRecord& pin : *pins) unmatched.erase(PinNameKey(pin));
    std::vector<std::string> missing;
    for (const std::string_view entry : entries) {
      const std::string key = UpperCase(entry);
      if (unmatched.contains(key)) AddOnce(missing, key);
    }
    return missing;
  }

  std::optional<FoundItem> First() const { return first_; }

 private:
  using Entries = std::unordered_map<std::string, EntryState>;

  // The entry the pin answers: by its number, else by its name unless that entry names
  // other pins by number.
  Entries::iterator EntryOf(const PinRecord& pin) {
    if (const auto entry = matched_.find(PinKey(pin)); entry != matched_.end()) return entry;
    const auto entry = matched_.find(PinNameKey(pin));
    return entry != matched_.end() && !entry->second.byNumber ? entry : matched_.end();
  }

  Viewer& v_;
  Entries matched_;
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
  scan.MarkSide(v.board.TopPins, v.marks.TopPinHighlights, true);
  scan.MarkSide(v.board.BottomPins, v.marks.BottomPinHighlights, false);
  if (missing) *missing = scan.Missing(entries);
  return scan.First();
}

std::string HighlightPinList(Viewer& v, const std::string& list) {
  const std::optional<FoundItem> first = MarkPinList(v, list);
  if (!first) return {};
  return (first->top ? "T " : "B ") + std::to_string(first->index);
}

}  // namespace orvane
