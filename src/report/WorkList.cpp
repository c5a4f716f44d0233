#include "report/WorkList.h"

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

std::vector<std::string> SplitTerms(std::string_view text) {
  std::vector<std::string> terms;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(" \t\r\n,;", start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    if (stop > start) terms.emplace_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return terms;
}

TermResolver::TermResolver(const Board& board, const BoardIndex& index)
    : board_(board), index_(index) {
  for (const bool top : {true, false}) {
    const auto& nails = top ? board.TopNails : board.BottomNails;
    for (uint32_t i = 0; i < RealCount(nails); ++i) {
      const NameGroups::Found found = nailNames_.Add(nails[i].Nail);
      if (found.added) nailsByName_.emplace_back();
      nailsByName_[found.group].push_back({top, i});
    }
  }
}

std::vector<ItemRef> TermResolver::NailsNamed(std::string_view name) const {
  const auto group = nailNames_.Find(name);
  return group ? nailsByName_[*group] : std::vector<ItemRef>{};
}

// PART.PIN, the pin by its number or its name: the part is what stands before the last
// ".", so that a part whose name holds a "." is found too.
std::vector<ItemRef> TermResolver::PinsNamed(std::string_view term) const {
  const size_t dot = term.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == term.size()) return {};
  const auto part = index_.FindPart(term.substr(0, dot));
  if (!part) return {};
  const std::string_view pin = term.substr(dot + 1);
  return PinRecordsWhere([&](ItemRef ref, const PinRecord& p) {
    return index_.PartOfPin(ref) == *part &&
           (std::to_string(p.Pin) == pin || EqualsIgnoringCase(p.Name, pin));
  });
}

template <class Keep>
std::vector<ItemRef> TermResolver::PinRecordsWhere(Keep keep) const {
  std::vector<ItemRef> pins;
  for (const bool top : {true, false}) {
    const auto& records = top ? board_.TopPins : board_.BottomPins;
    for (uint32_t i = 0; i < RealCount(records); ++i)
      if (keep(ItemRef{top, i}, records[i])) pins.push_back({top, i});
  }
  return pins;
}

std::vector<ItemRef> TermResolver::BoxesOf(std::string_view name) const {
  const auto part = index_.FindPart(name);
  std::vector<ItemRef> boxes;
  if (!part) return boxes;
  for (const bool top : {true, false}) {
    const auto& records = top ? board_.TopParts : board_.BottomParts;
    for (uint32_t i = 0; i < RealCount(records); ++i)
      if (index_.PartOfBox({top, i}) == *part) boxes.push_back({top, i});
  }
  return boxes;
}

TermItems TermResolver::ItemsOf(const std::string& term, TermKind kind) const {
  TermItems items;
  switch (kind) {
    case TermKind::Nail: items.nails = NailsNamed(term); break;
    case TermKind::Pin: items.pins = PinsNamed(term); break;
    case TermKind::Part: items.boxes = BoxesOf(term); break;
    case TermKind::Net: {
      const auto net = index_.FindNet(term);
      if (net && !index_.Nets()[*net].name.empty()) {
        items.net = *net;
        items.pins = PinRecordsWhere(
            [&](ItemRef ref, const PinRecord&) { return index_.NetOfPin(ref) == *net; });
        const auto nails = index_.NailsOf(*net);
        items.nails.assign(nails.begin(), nails.end());
      }
      break;
    }
    case TermKind::NotFound: break;
  }
  return items;
}

WorkTerm TermResolver::Resolve(const std::string& term) const {
  WorkTerm w{term, {}, TermKind::NotFound};
  const auto net = index_.FindNet(term);
  const bool names[] = {nailNames_.Find(term).has_value(), !PinsNamed(term).empty(),
                        !BoxesOf(term).empty(), net && !index_.Nets()[*net].name.empty()};
  const TermKind kinds[] = {TermKind::Nail, TermKind::Pin, TermKind::Part, TermKind::Net};
  for (size_t k = 0; k < std::size(kinds); ++k)
    if (names[k]) w.kinds.push_back(kinds[k]);
  if (!w.kinds.empty()) w.kind = w.kinds.front();
  return w;
}

}  // namespace orvane
