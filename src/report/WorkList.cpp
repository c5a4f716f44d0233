#include "report/WorkList.h"

#include <algorithm>
#include <utility>

#include "model/ValueText.h"

namespace orvane {

const char* TermKindText(TermKind kind) {
  switch (kind) {
    case TermKind::Nail: return "nail";
    case TermKind::Pin: return "pin";
    case TermKind::Part: return "part";
    case TermKind::Net: return "net";
    case TermKind::NotFound: break;
  }
  return "not found";
}

size_t TermColourEntry(TermKind kind) {
  switch (kind) {
    case TermKind::Net: return 0;
    case TermKind::Pin: return 1;
    case TermKind::Part: return 2;
    case TermKind::Nail:
    case TermKind::NotFound: break;
  }
  return 3;
}

namespace {

constexpr std::string_view kSeparators = " \t\r\n,;";

// Calls term(piece) for each term of text in order; stops early when it returns false.
template <class OnTerm>
void ForEachTerm(std::string_view text, OnTerm term) {
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(kSeparators, start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start && !term(text.substr(start, stop - start))) return;
    start = stop + 1;
  }
}

// Groups items by a number in [0, groups): pairs of (group, item), in their order within
// each group. Pairs of a group out of range are left out.
template <class Item>
Grouped<Item> GroupBy(std::vector<std::pair<uint32_t, Item>> pairs, size_t groups) {
  Grouped<Item> grouped;
  grouped.start.assign(groups + 1, 0);
  for (const auto& [group, item] : pairs)
    if (group < groups) ++grouped.start[group + 1];
  for (size_t g = 0; g < groups; ++g) grouped.start[g + 1] += grouped.start[g];
  std::vector<uint32_t> next(grouped.start.begin(), grouped.start.end() - 1);
  grouped.items.resize(grouped.start.back());
  for (auto& [group, item] : pairs)
    if (group < groups) grouped.items[next[group]++] = std::move(item);
  return grouped;
}

template <class Records, class Visit>
void ForEachRecord(const Records& top, const Records& bottom, Visit visit) {
  for (const bool side : {true, false}) {
    const Records& records = side ? top : bottom;
    for (uint32_t i = 0; i < RealCount(records); ++i) visit(ItemRef{side, i}, records[i]);
  }
}

}  // namespace

std::vector<std::string> SplitTerms(std::string_view text) {
  std::vector<std::string> terms;
  ForEachTerm(text, [&](std::string_view term) {
    terms.emplace_back(term);
    return true;
  });
  return terms;
}

TermResolver::TermResolver(const Board& board, const BoardIndex& index) {
  // The part and net tables number their names as the index does.
  for (const PartGroup& part : index.Parts()) partNames_.Add(part.name);
  for (const NetGroup& net : index.Nets()) {
    netNames_.Add(net.name);
    netNamed_.push_back(!net.name.empty());
  }
  std::vector<std::pair<uint32_t, ItemRef>> nails, netNails, boxes, netPins;
  std::vector<std::pair<uint32_t, PartPin>> partPins;
  ForEachRecord(board.TopNails, board.BottomNails, [&](ItemRef ref, const NailRecord& nail) {
    const NameGroups::Found found = nailNames_.Add(nail.Nail);
    nails.emplace_back(found.group, ref);
    netNails.emplace_back(index.NetOfNail(ref), ref);
  });
  ForEachRecord(board.TopPins, board.BottomPins, [&](ItemRef ref, const PinRecord& pin) {
    partPins.emplace_back(index.PartOfPin(ref), PartPin{ref, pin.Pin, pin.Name});
    netPins.emplace_back(index.NetOfPin(ref), ref);
  });
  ForEachRecord(board.TopParts, board.BottomParts, [&](ItemRef ref, const PartBox&) {
    boxes.emplace_back(index.PartOfBox(ref), ref);
  });
  nailsByName_ = GroupBy(std::move(nails), nailNames_.size());
  nailsByNet_ = GroupBy(std::move(netNails), netNames_.size());
  pinsByNet_ = GroupBy(std::move(netPins), netNames_.size());
  pinsByPart_ = GroupBy(std::move(partPins), partNames_.size());
  boxesByPart_ = GroupBy(std::move(boxes), partNames_.size());
}

std::span<const ItemRef> TermResolver::NailsNamed(std::string_view name) const {
  const auto group = nailNames_.Find(name);
  return group ? nailsByName_.Of(*group) : std::span<const ItemRef>{};
}

// PART.PIN, the pin by its number, or by its name when no pin of the part has that
// number: the part is what stands before the last ".", so that a part whose name holds a
// "." is found too.
std::vector<ItemRef> TermResolver::PinsNamed(std::string_view term) const {
  const size_t dot = term.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == term.size()) return {};
  const auto part = partNames_.Find(term.substr(0, dot));
  if (!part) return {};
  const std::string_view pin = term.substr(dot + 1);
  std::vector<ItemRef> byNumber, byName;
  for (const PartPin& p : pinsByPart_.Of(*part)) {
    if (std::to_string(p.number) == pin)
      byNumber.push_back(p.ref);
    else if (byNumber.empty() && EqualsIgnoringCase(p.name, pin))
      byName.push_back(p.ref);
  }
  return byNumber.empty() ? byName : byNumber;
}

std::span<const ItemRef> TermResolver::BoxesOf(std::string_view name) const {
  const auto part = partNames_.Find(name);
  return part ? boxesByPart_.Of(*part) : std::span<const ItemRef>{};
}

std::optional<uint32_t> TermResolver::NamedNet(std::string_view name) const {
  const auto net = netNames_.Find(name);
  if (!net || !netNamed_[*net]) return std::nullopt;
  return net;
}

TermItems TermResolver::ItemsOf(std::string_view term, TermKind kind) const {
  TermItems items;
  const auto copy = [](std::span<const ItemRef> refs) {
    return std::vector<ItemRef>(refs.begin(), refs.end());
  };
  switch (kind) {
    case TermKind::Nail: items.nails = copy(NailsNamed(term)); break;
    case TermKind::Pin: items.pins = PinsNamed(term); break;
    case TermKind::Part: items.boxes = copy(BoxesOf(term)); break;
    case TermKind::Net:
      if (const auto net = NamedNet(term)) {
        items.net = *net;
        items.pins = copy(pinsByNet_.Of(*net));
        items.nails = copy(nailsByNet_.Of(*net));
      }
      break;
    case TermKind::NotFound: break;
  }
  return items;
}

WorkTerm TermResolver::Resolve(std::string term) const {
  WorkTerm w{std::move(term), {}, TermKind::NotFound, 0};
  const auto net = NamedNet(w.term);
  const size_t counts[] = {NailsNamed(w.term).size(), PinsNamed(w.term).size(),
                           BoxesOf(w.term).size(),
                           net ? pinsByNet_.Of(*net).size() + nailsByNet_.Of(*net).size() : 0};
  const bool names[] = {counts[0] > 0, counts[1] > 0, counts[2] > 0, net.has_value()};
  const TermKind kinds[] = {TermKind::Nail, TermKind::Pin, TermKind::Part, TermKind::Net};
  for (size_t k = 0; k < std::size(kinds); ++k) {
    if (!names[k]) continue;
    if (w.kinds.empty()) w.items = counts[k];
    w.kinds.push_back(kinds[k]);
  }
  if (!w.kinds.empty()) w.kind = w.kinds.front();
  return w;
}

TermsChange ChangeOfTerms(std::span<const WorkTerm> terms, std::string_view text,
                          const TermResolver* resolver, const std::atomic<bool>* cancel) {
  TermsChange change;
  const auto cancelled = [&] {
    return change.cancelled = cancel && cancel->load(std::memory_order_relaxed);
  };
  std::vector<std::string_view> pieces;
  ForEachTerm(text, [&](std::string_view piece) {
    pieces.push_back(piece);
    return (pieces.size() & 0xFFFF) != 0 || !cancelled();
  });
  if (change.cancelled) return change;
  // The terms that stand as they stood, from the front and from the back.
  const size_t most = std::min(terms.size(), pieces.size());
  while (change.kept < most && terms[change.kept].term == pieces[change.kept]) ++change.kept;
  while (change.keptAtEnd < most - change.kept && terms[terms.size() - 1 - change.keptAtEnd].term ==
                                                      pieces[pieces.size() - 1 - change.keptAtEnd])
    ++change.keptAtEnd;
  change.removed = terms.size() - change.kept - change.keptAtEnd;
  const size_t fresh = pieces.size() - change.kept - change.keptAtEnd;
  change.inserted.reserve(fresh);
  for (size_t i = change.kept; i < change.kept + fresh; ++i) {
    if ((i & 0xFFF) == 0 && cancelled()) return change;
    std::string term(pieces[i]);
    change.inserted.push_back(resolver ? resolver->Resolve(std::move(term))
                                       : WorkTerm{std::move(term), {}, TermKind::NotFound, 0});
    change.found += change.inserted.back().kind != TermKind::NotFound;
  }
  return change;
}

void ApplyChange(std::vector<WorkTerm>& terms, TermsChange change) {
  if (change.removed == terms.size()) {  // all of them: the new ones are the list
    terms = std::move(change.inserted);
    return;
  }
  const auto from = terms.begin() + static_cast<std::ptrdiff_t>(change.kept);
  const auto removedEnd = from + static_cast<std::ptrdiff_t>(change.removed);
  // The common case, one term typed over: replaced in place.
  const size_t same = std::min(change.removed, change.inserted.size());
  std::move(change.inserted.begin(), change.inserted.begin() + static_cast<std::ptrdiff_t>(same),
            from);
  if (change.removed > same)
    terms.erase(from + static_cast<std::ptrdiff_t>(same), removedEnd);
  else
    terms.insert(
        removedEnd,
        std::make_move_iterator(change.inserted.begin() + static_cast<std::ptrdiff_t>(same)),
        std::make_move_iterator(change.inserted.end()));
}

}  // namespace orvane
