#pragma once
// The work list: terms from a tester's log (nails, PART.PIN, parts, nets) resolved on the
// board. Each term is taken as the first of these it names, letters compared without
// regard to case; the kinds it could also be taken as are kept for the user to choose.
// A term is looked up through name tables made once per board, so that a list of any
// length costs one lookup per term; a changed text is resolved again only where it
// changed.

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/BoardIndex.h"

namespace orvane {

enum class TermKind { Nail, Pin, Part, Net, NotFound };

// "nail", "pin", "part", "net", "not found".
const char* TermKindText(TermKind kind);

// The entry of TermColours the items of a kind are marked in, one colour per kind: net 0,
// pin 1, part 2, nail 3 (light red, light cyan, light green and light magenta by default).
size_t TermColourEntry(TermKind kind);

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
  size_t Count() const { return nails.size() + pins.size() + boxes.size(); }
};

struct WorkTerm {
  std::string term;
  std::vector<TermKind> kinds;         // what it names, in the order nail, pin, part, net
  TermKind kind = TermKind::NotFound;  // what it is taken as: the first of kinds
  size_t items = 0;                    // how many items it marks as that kind
};

// Items grouped by a number: the items of group g are items[start[g]] .. items[start[g+1]].
template <class Item>
struct Grouped {
  std::vector<uint32_t> start;
  std::vector<Item> items;
  std::span<const Item> Of(uint32_t group) const {
    if (group + 1 >= start.size()) return {};
    return {items.data() + start[group], items.data() + start[group + 1]};
  }
};

class TermResolver {
 public:
  // Copies what it needs of board and index: neither has to outlive the resolver, and a
  // resolver may be used on another thread while the board is drawn or replaced.
  TermResolver(const Board& board, const BoardIndex& index);

  WorkTerm Resolve(std::string term) const;
  TermItems ItemsOf(std::string_view term, TermKind kind) const;

 private:
  // One pin record of a part, with what a term may name it by.
  struct PartPin {
    ItemRef ref;
    int32_t number;
    std::string name;
  };

  std::span<const ItemRef> NailsNamed(std::string_view name) const;
  std::vector<ItemRef> PinsNamed(std::string_view term) const;
  std::span<const ItemRef> BoxesOf(std::string_view part) const;
  std::optional<uint32_t> NamedNet(std::string_view name) const;

  NameGroups nailNames_, partNames_, netNames_;
  Grouped<ItemRef> nailsByName_, boxesByPart_, pinsByNet_, nailsByNet_;
  Grouped<PartPin> pinsByPart_;
  std::vector<bool> netNamed_;  // by net: it has a name (the pins without a net have none)
};

// How a list of terms changes for a new text: the first `kept` terms and the last
// `keptAtEnd` stay as they are (with the kind each was taken as), the `removed` ones
// between them give way to `inserted`, resolved afresh.
struct TermsChange {
  size_t kept = 0;
  size_t removed = 0;
  size_t keptAtEnd = 0;
  std::vector<WorkTerm> inserted;
  size_t found = 0;  // of the inserted terms, those that name something
  bool cancelled = false;
};

// The change from terms to the terms of text, resolved through resolver (nullptr: every
// new term is not found). Only the run of terms that differs is resolved; cancel, when
// set by another thread, stops the work early with cancelled set.
TermsChange ChangeOfTerms(std::span<const WorkTerm> terms, std::string_view text,
                          const TermResolver* resolver, const std::atomic<bool>* cancel = nullptr);

// Makes the change to terms.
void ApplyChange(std::vector<WorkTerm>& terms, TermsChange change);

}  // namespace orvane
