#include "compare/KeyMatch.h"

namespace orvane {

void SortByKey(std::vector<KeyedItem>& items) {
  // The records of one key come in board order: top array first, then by index.
  std::sort(items.begin(), items.end(), [](const KeyedItem& a, const KeyedItem& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.ref.top != b.ref.top) return a.ref.top;
    return a.ref.index < b.ref.index;
  });
}

std::vector<KeyedItem> ItemsAt(std::span<const KeyedItem> items, std::span<const uint32_t> at) {
  std::vector<KeyedItem> out;
  out.reserve(at.size());
  for (const uint32_t i : at) out.push_back(items[i]);
  return out;
}

}  // namespace orvane
