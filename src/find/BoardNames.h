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
  //    pin numbers and pin names of the part named before the first ".", which the
  //    suggestion spells as the board does. Taking one keeps the rest of the field.
  // An empty text suggests nothing.
  FieldSuggestions Suggest(NameList list, std::string_view fieldText,
                           size_t limit = kSuggestionLimit) const;

 private:
  FieldSuggestions SuggestPartOrPin(std::string_view fieldText, size_t limit) const;

  NameIndex parts_;
  NameIndex nails_;
  NameIndex nets_;
  // The pins of each part by the part's folded name: the part as the board spells it, its
  // pin numbers in ascending order, and its pin names.
  struct PartPins {
    std::string part;
    std::vector<int16_t> numbers;
    std::vector<std::string> names;
  };
  std::unordered_map<std::string, PartPins> pinsOfPart_;
};

}  // namespace orvane
