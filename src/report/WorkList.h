#pragma once
// The work list: terms from a tester's log (nails, PART.PIN, parts, nets) resolved on the
// board. Each term is taken as the first of these it names, letters compared without
// regard to case; the kinds it could also be taken as are kept for the user to choose.

#include <string>
#include <string_view>
#include <vector>

#include "report/BoardIndex.h"

namespace orvane {

enum class TermKind { Nail, Pin, Part, Net, NotFound };

// "nail", "pin", "part", "net", "not found".
const char* TermKindText(TermKind kind);

// The terms of a text: the pieces between blanks, tabs, line breaks, commas and
// semicolons, empty pieces left out, in their order.
std::vector<std::string> SplitTerms(std::string_view text);

// What a term names, taken as one kind: the nails, pin records (a layer-0 pin with both
// of its records, so that it is marked on either side) and part boxes it marks, and the
// net.
struct TermItems {
  std::vector<ItemRef> nails, pins, boxes;
  uint32_t net = BoardIndex::kNone;
  bool Empty() const {
    return nails.empty() && pins.empty() && boxes.empty() && net == BoardIndex::kNone;
  }
};

struct WorkTerm {
  std::string term;
  std::vector<TermKind> kinds;         // what it names, in the order nail, pin, part, net
  TermKind kind = TermKind::NotFound;  // what it is taken as: the first of kinds
};

class TermResolver {
 public:
  // board and index must outlive the resolver.
  TermResolver(const Board& board, const BoardIndex& index);

  WorkTerm Resolve(const std::string& term) const;
  TermItems ItemsOf(const std::string& term, TermKind kind) const;

 private:
  std::vector<ItemRef> NailsNamed(std::string_view name) const;
  std::vector<ItemRef> PinsNamed(std::string_view term) const;
  template <class Keep>
  std::vector<ItemRef> PinRecordsWhere(Keep keep) const;
  std::vector<ItemRef> BoxesOf(std::string_view part) const;

  const Board& board_;
  const BoardIndex& index_;
  NameGroups nailNames_;
  std::vector<std::vector<ItemRef>> nailsByName_;
};

}  // namespace orvane
