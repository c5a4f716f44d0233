#include "compare/DiffOrder.h"

#include <algorithm>
#include <tuple>

#include "find/NaturalOrder.h"

namespace orvane {

namespace {

bool Before(const DiffItem& a, const DiffItem& b) {
  if (a.name != b.name) return NaturalLess(a.name, b.name);
  return std::tie(a.pin, a.side) < std::tie(b.pin, b.side);
}

template <class Entry>
void SortByItem(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return Before(a.item, b.item); });
}

void PutInOrder(ItemChanges& c) {
  SortByItem(c.added);
  SortByItem(c.removed);
  SortByItem(c.moved);
  SortByItem(c.changed);  // an item's fields stay in the order they were compared
}

template <class Entry, class Name>
void SortByName(std::vector<Entry>& entries, Name name) {
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return NaturalLess(name(a), name(b)); });
}

}  // namespace

void PutInOrder(BoardDiff& diff) {
  PutInOrder(diff.nails);
  PutInOrder(diff.pins);
  PutInOrder(diff.parts);
  const auto netName = [](const NetItem& n) -> const std::string& { return n.name; };
  SortByName(diff.nets.added, netName);
  SortByName(diff.nets.removed, netName);
  SortByName(diff.nets.renamed, [](const NetRename& r) -> const std::string& { return r.from; });
}

}  // namespace orvane
