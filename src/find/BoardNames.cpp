#include "find/BoardNames.h"

#include <algorithm>
#include <unordered_set>

#include "find/FindText.h"

namespace orvane {

namespace {

// The distinct texts that field gives the records of both sides; a board repeats its net
// names many times over, so they are made distinct before they are sorted.
template <class Record, class Field>
void CollectDistinct(std::unordered_set<std::string_view>& seen, const std::vector<Record>& records,
                     Field field) {
  for (const Record& record : records) seen.insert(record.*field);
}

std::vector<std::string> Texts(const std::unordered_set<std::string_view>& seen) {
  return {seen.begin(), seen.end()};
}

template <class Record>
std::vector<std::string> NamesOfBothSides(const std::vector<Record>& top,
                                          const std::vector<Record>& bottom,
                                          std::string Record::*field) {
  std::unordered_set<std::string_view> seen;
  CollectDistinct(seen, top, field);
  CollectDistinct(seen, bottom, field);
  return Texts(seen);
}

std::vector<std::string> NetNames(const Board& board) {
  std::unordered_set<std::string_view> seen;
  CollectDistinct(seen, board.TopPins, &PinRecord::Net);
  CollectDistinct(seen, board.BottomPins, &PinRecord::Net);
  CollectDistinct(seen, board.TopNails, &NailRecord::NetName);
  CollectDistinct(seen, board.BottomNails, &NailRecord::NetName);
  return Texts(seen);
}

FieldSuggestions FromMatches(const MatchedNames& matches, std::string_view before) {
  FieldSuggestions suggestions;
  suggestions.more = matches.more;
  for (const std::string& name : matches.names)
    suggestions.items.push_back({name, std::string(before) + name});
  return suggestions;
}

}  // namespace

BoardNames::BoardNames(const Board& board)
    : parts_(NamesOfBothSides(board.TopParts, board.BottomParts, &PartBox::Name)),
      nails_(NamesOfBothSides(board.TopNails, board.BottomNails, &NailRecord::Nail)),
      nets_(NetNames(board)) {
  // A part's pins follow each other in the arrays: its entry is looked up once per run.
  PartPins* entry = nullptr;
  const std::string* part = nullptr;
  for (const auto* pins : {&board.TopPins, &board.BottomPins}) {
    for (const PinRecord& pin : *pins) {
      if (pin.Part.empty()) continue;
      if (part == nullptr || *part != pin.Part) {
        entry = &pinsOfPart_[UpperCase(pin.Part)];
        if (entry->part.empty()) entry->part = pin.Part;
      }
      part = &pin.Part;
      entry->numbers.push_back(pin.Pin);
      if (!pin.Name.empty()) entry->names.push_back(pin.Name);
    }
  }
  // A pin of both sides is held on each; it is listed once.
  for (auto& [key, pins] : pinsOfPart_) {
    std::sort(pins.numbers.begin(), pins.numbers.end());
    pins.numbers.erase(std::unique(pins.numbers.begin(), pins.numbers.end()), pins.numbers.end());
  }
}

FieldSuggestions BoardNames::Suggest(NameList list, std::string_view fieldText,
                                     size_t limit) const {
  const std::string_view text = TrimSpaces(fieldText);
  switch (list) {
    case NameList::PartsAndPins: return SuggestPartOrPin(fieldText, limit);
    case NameList::Nails:
      return text.empty() ? FieldSuggestions{} : FromMatches(nails_.Match(text, limit), "");
    case NameList::Nets:
      return text.empty() ? FieldSuggestions{} : FromMatches(nets_.Match(text, limit), "");
    case NameList::None: break;
  }
  return {};
}

FieldSuggestions BoardNames::SuggestPartOrPin(std::string_view fieldText, size_t limit) const {
  const size_t wordStart = fieldText.rfind(' ') + 1;  // 0 when there is no blank
  const std::string_view before = fieldText.substr(0, wordStart);
  const std::string_view word = fieldText.substr(wordStart);
  if (word.empty()) return {};
  // As the finds read it, a "." from the second character on ends the part name.
  const size_t dot = word.find('.');
  if (dot == std::string_view::npos || dot == 0)
    return FromMatches(parts_.Match(word, limit), before);

  const auto pins = pinsOfPart_.find(UpperCase(word.substr(0, dot)));
  if (pins == pinsOfPart_.end()) return {};
  // A pin is named by its number or by its name; the index drops a name that is its number.
  std::vector<std::string> pinNames = pins->second.names;
  for (const int16_t number : pins->second.numbers) pinNames.push_back(std::to_string(number));
  const size_t lastDot = word.rfind('.');
  // The part as the board spells it, whatever the case typed.
  const std::string stem =
      std::string(before) + pins->second.part + std::string(word.substr(dot, lastDot + 1 - dot));
  const MatchedNames matches =
      NameIndex(std::move(pinNames)).Match(word.substr(lastDot + 1), limit);
  FieldSuggestions suggestions = FromMatches(matches, stem);
  // The list shows the word being completed, not the words before it.
  for (Suggestion& s : suggestions.items) s.shown = s.fieldText.substr(before.size());
  return suggestions;
}

}  // namespace orvane
