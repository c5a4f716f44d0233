#pragma once
// Names grouped without regard to case (Jet's folding), each group numbered from 0 in the
// order its first name came: an open-addressing table, which a board's hundreds of
// thousands of pins look up faster than a node-based map.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// FoldCase, without making the header depend on the model's.
std::string FoldedName(std::string_view name);

class NameGroups {
 public:
  // The group of name, made when new; added tells whether it was.
  struct Found {
    uint32_t group;
    bool added;
  };
  Found Add(std::string_view name);

  // Adds count names, nameAt(i) the i-th, and calls found(i, Found) for each in order.
  // The same as Add one by one, with the table read ahead of the names being added.
  template <class NameAt, class OnFound>
  void AddAll(size_t count, NameAt nameAt, OnFound found);

  std::optional<uint32_t> Find(std::string_view name) const;
  size_t size() const { return keys_.size(); }

 private:
  // A slot holds a group's number in its low half and the high half of its name's hash in
  // the other, so that a lookup reads a name only when the hashes agree.
  static constexpr uint64_t kEmpty = UINT64_MAX;
  static uint64_t Slot(uint32_t group, uint64_t hash) { return (hash >> 32 << 32) | group; }
  static uint32_t GroupIn(uint64_t slot) { return static_cast<uint32_t>(slot); }

  size_t SlotOf(const std::string& key, uint64_t hash) const;
  void Grow();
  Found AddFolded(std::string key, uint64_t hash);
  static uint64_t HashOf(const std::string& key);
  void Prefetch(uint64_t hash) const;

  std::vector<uint64_t> slots_;    // kEmpty where free; a power of two long
  std::vector<std::string> keys_;  // the folded name of each group
  std::vector<uint64_t> hashes_;   // and its hash, for growing
  // The last name added as given, and its group: the pins of a part come one after the
  // other, and often those of a net.
  std::string lastName_;
  uint32_t lastGroup_ = 0;
};

template <class NameAt, class OnFound>
void NameGroups::AddAll(size_t count, NameAt nameAt, OnFound found) {
  // The folded names and hashes of the next few names, their slots asked for early, so
  // that the table's memory is on its way while the names before them are added.
  constexpr size_t kAhead = 16;
  struct Pending {
    std::string key;
    uint64_t hash = 0;
  };
  Pending ring[kAhead];
  const auto prepare = [&](size_t i) {
    Pending& p = ring[i % kAhead];
    p.key = FoldedName(nameAt(i));
    p.hash = HashOf(p.key);
    Prefetch(p.hash);
  };
  for (size_t i = 0; i < count && i < kAhead; ++i) prepare(i);
  for (size_t i = 0; i < count; ++i) {
    Pending& p = ring[i % kAhead];
    found(i, AddFolded(std::move(p.key), p.hash));
    if (i + kAhead < count) prepare(i + kAhead);
  }
}

}  // namespace orvane
