#pragma once
// Pairing the items of two boards by key: a number that holds an item's identity (its
// names, as numbers common to both boards) above its side.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "compare/FileBoard.h"
#include "report/BoardItems.h"

namespace orvane {

// One nail or pin of a board: its key, its record and its position in file units.
struct KeyedItem {
  uint64_t key = 0;  // identity << 2 | side code
  ItemRef ref;
  FilePoint at;
};

inline constexpr unsigned kSideBits = 2;

inline uint64_t IdentityOf(uint64_t key) {
  return key >> kSideBits;
}

// Sorts items by key, records of one key in their board's order.
void SortByKey(std::vector<KeyedItem>& items);

// Positions into the two lists being matched.
struct Matching {
  struct Pair {
    uint32_t oldAt, newAt;
  };
  std::vector<Pair> pairs;
  std::vector<uint32_t> removed;  // of the old list, held by no item of the new
  std::vector<uint32_t> added;    // of the new list
};

// Pairs the items of oldItems and newItems (both sorted by key) whose keyOf agree; keyOf
// must keep the lists' order. Where a key is held by several items of one board, the items
// that samePlace(oldAt, newAt) are paired first, then the others in their order.
template <class KeyOf, class SamePlace>
Matching MatchKeys(std::span<const KeyedItem> oldItems, std::span<const KeyedItem> newItems,
                   KeyOf keyOf, SamePlace samePlace);

// The items of the positions `at` of items, in their order.
std::vector<KeyedItem> ItemsAt(std::span<const KeyedItem> items, std::span<const uint32_t> at);

namespace key_match_detail {

// More pairs than this in one key are not searched for same places: they pair in order.
inline constexpr size_t kMostPlaceTests = 1 << 20;

// Pairs the runs old[o0, o1) and new[n0, n1) of one key.
template <class SamePlace>
void PairRun(uint32_t o0, uint32_t o1, uint32_t n0, uint32_t n1, SamePlace samePlace, Matching& m) {
  if (o1 - o0 == 1 && n1 - n0 == 1) {
    m.pairs.push_back({o0, n0});
    return;
  }
  std::vector<bool> oldTaken(o1 - o0), newTaken(n1 - n0);
  if (size_t(o1 - o0) * (n1 - n0) <= kMostPlaceTests) {
    for (uint32_t o = o0; o < o1; ++o) {
      for (uint32_t n = n0; n < n1; ++n) {
        if (newTaken[n - n0] || !samePlace(o, n)) continue;
        m.pairs.push_back({o, n});
        oldTaken[o - o0] = newTaken[n - n0] = true;
        break;
      }
    }
  }
  uint32_t n = n0;
  for (uint32_t o = o0; o < o1; ++o) {
    if (oldTaken[o - o0]) continue;
    while (n < n1 && newTaken[n - n0]) ++n;
    if (n == n1) {
      m.removed.push_back(o);
      continue;
    }
    m.pairs.push_back({o, n});
    newTaken[n - n0] = true;
  }
  for (uint32_t k = n0; k < n1; ++k)
    if (!newTaken[k - n0]) m.added.push_back(k);
}

}  // namespace key_match_detail

template <class KeyOf, class SamePlace>
Matching MatchKeys(std::span<const KeyedItem> oldItems, std::span<const KeyedItem> newItems,
                   KeyOf keyOf, SamePlace samePlace) {
  Matching m;
  m.pairs.reserve(std::min(oldItems.size(), newItems.size()));
  const auto oldCount = static_cast<uint32_t>(oldItems.size());
  const auto newCount = static_cast<uint32_t>(newItems.size());
  uint32_t o = 0, n = 0;
  while (o < oldCount && n < newCount) {
    const uint64_t key = keyOf(oldItems[o]), other = keyOf(newItems[n]);
    if (key < other) {
      m.removed.push_back(o++);
    } else if (other < key) {
      m.added.push_back(n++);
    } else {
      uint32_t o1 = o + 1, n1 = n + 1;
      while (o1 < oldCount && keyOf(oldItems[o1]) == key) ++o1;
      while (n1 < newCount && keyOf(newItems[n1]) == key) ++n1;
      key_match_detail::PairRun(o, o1, n, n1, samePlace, m);
      o = o1, n = n1;
    }
  }
  for (; o < oldCount; ++o) m.removed.push_back(o);
  for (; n < newCount; ++n) m.added.push_back(n);
  return m;
}

}  // namespace orvane
