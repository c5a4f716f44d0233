#pragma once
// The names of a loaded board that the find fields suggest while the user types: part
// names, the pins of each part, nail names and net names, from both sides.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "find/NameIndex.h"
#include "model/Records.h"
#include "model/Shell.h"

namespace orvane {

// About a dozen suggestions at a time; the rest are counted.
inline constexpr size_t kSuggestionLimit = 12;

// One line of a suggestion list: the name as listed, and the text of the field once the
// user takes it.
struct Suggestion {
  std::string shown;
  std::string fieldText;
};

struct FieldSuggestions {
  std::vector<Suggestion> items;
  size_t more = 0;  // matches not listed
};

class BoardNames {
 public:
  BoardNames() = default;

  // Collects the names of both sides of board. The board is not kept.
  explicit BoardNames(const Board& board);

  // What a field asking for names of list suggests while it holds fieldText.
  //  - Nails, Nets: the names matching the text without its end blanks.
  //  - PartsAndPins: the last blank-separated word counts. Before a "." it is matched
  //    with the part names; from a "." on, what follows the last "." is matched with the
  //    pin numbers of the part named before the first ".". Taking one keeps the rest of
  //    the field.
  // An empty text suggests nothing.
  FieldSuggestions Suggest(NameList list, std::string_view fieldText,
                           size_t limit = kSuggestionLimit) const;

 private:
  FieldSuggestions SuggestPartOrPin(std::string_view fieldText, size_t limit) const;

  NameIndex parts_;
  NameIndex nails_;
  NameIndex nets_;
  // The pin numbers of each part, in ascending order, by the part's folded name.
  std::unordered_map<std::string, std::vector<int16_t>> pinsOfPart_;
};

}  // namespace orvane
