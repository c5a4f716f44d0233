#include "report/NameGroups.h"

#include <functional>

#include "model/ValueText.h"

namespace orvane {

// The slot of the group of a folded name, or the free slot where it belongs.
size_t NameGroups::SlotOf(const std::string& key, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint64_t high = hash >> 32 << 32;
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint64_t held = slots_[slot];
    if (held == kEmpty || ((held >> 32 << 32) == high && keys_[GroupIn(held)] == key)) return slot;
  }
}

// Keeps the table at most half full.
void NameGroups::Grow() {
  slots_.assign(slots_.empty() ? 1024 : slots_.size() * 2, kEmpty);
  const size_t mask = slots_.size() - 1;
  for (uint32_t group = 0; group < keys_.size(); ++group) {
    size_t slot = hashes_[group] & mask;
    while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = Slot(group, hashes_[group]);
  }
}

std::string FoldedName(std::string_view name) {
  return FoldCase(name);
}

uint64_t NameGroups::HashOf(const std::string& key) {
  return std::hash<std::string>{}(key);
}

void NameGroups::Prefetch(uint64_t hash) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

NameGroups::Found NameGroups::Add(std::string_view name) {
  if (!keys_.empty() && name == lastName_) return {lastGroup_, false};
  lastName_ = name;
  std::string key = FoldCase(name);
  const uint64_t hash = HashOf(key);
  return AddFolded(std::move(key), hash);
}

NameGroups::Found NameGroups::AddFolded(std::string key, uint64_t hash) {
  if ((keys_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t slot = SlotOf(key, hash);
  if (slots_[slot] != kEmpty) {
    lastGroup_ = GroupIn(slots_[slot]);
    return {lastGroup_, false};
  }
  const auto group = lastGroup_ = static_cast<uint32_t>(keys_.size());
  slots_[slot] = Slot(group, hash);
  keys_.push_back(std::move(key));
  hashes_.push_back(hash);
  return {group, true};
}

std::optional<uint32_t> NameGroups::Find(std::string_view name) const {
  if (slots_.empty()) return std::nullopt;
  const std::string key = FoldCase(name);
  const uint64_t held = slots_[SlotOf(key, std::hash<std::string>{}(key))];
  if (held == kEmpty) return std::nullopt;
  return GroupIn(held);
}

}  // namespace orvane
