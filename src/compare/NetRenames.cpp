#include "compare/NetRenames.h"

#include <algorithm>
#include <unordered_map>

namespace orvane {

namespace {

constexpr uint64_t kNailMember = uint64_t(1) << 63;

// The members of a net of r, sorted.
std::vector<uint64_t> Members(const Revisions& rs, const Revision& r, uint32_t net) {
  std::vector<uint64_t> members;
  for (const ItemRef pin : r.index.PinsOf(net))
    members.push_back(uint64_t(r.PartOfPin(pin)) << 16 | uint16_t(r.Pin(pin).Pin));
  if (members.empty()) {
    for (const ItemRef nail : r.index.NailsOf(net)) {
      const uint32_t name = rs.nailNames.Find(r.Nail(nail).Nail).value_or(BoardIndex::kNone);
      members.push_back(kNailMember | uint64_t(name) << kSideBits | (nail.top ? 1 : 2));
    }
  }
  std::sort(members.begin(), members.end());
  return members;
}

uint64_t HashOf(const std::vector<uint64_t>& members) {
  uint64_t h = 1469598103934665603ull;
  for (const uint64_t m : members) h = (h ^ m) * 1099511628211ull + (h >> 29);
  return h;
}

// The groups of r with a name that the other board has no net of.
std::vector<uint32_t> OnlyIn(const Revision& r, const std::vector<bool>& inOther) {
  std::vector<uint32_t> groups;
  for (uint32_t g = 0; g < r.index.Nets().size(); ++g)
    if (!r.index.Nets()[g].name.empty() && !inOther[r.netId[g]]) groups.push_back(g);
  return groups;
}

std::vector<bool> Present(const Revision& r, size_t commonNets) {
  std::vector<bool> present(commonNets);
  for (const uint32_t id : r.netId) present[id] = true;
  return present;
}

NetItem ItemOf(const Revision& r, uint32_t g) {
  const NetGroup& net = r.index.Nets()[g];
  return {std::string(net.name), net.pins, net.nails};
}

}  // namespace

NetComparison CompareNets(const Revisions& rs) {
  NetComparison out;
  out.renamedTo.assign(rs.nets.size(), BoardIndex::kNone);
  const std::vector<uint32_t> removed = OnlyIn(rs.old, Present(rs.now, rs.nets.size()));
  const std::vector<uint32_t> added = OnlyIn(rs.now, Present(rs.old, rs.nets.size()));
  // The added nets by their members' hash; each can take one old name.
  std::unordered_multimap<uint64_t, size_t> addedByMembers;
  std::vector<std::vector<uint64_t>> addedMembers(added.size());
  for (size_t a = 0; a < added.size(); ++a) {
    addedMembers[a] = Members(rs, rs.now, added[a]);
    addedByMembers.emplace(HashOf(addedMembers[a]), a);
  }
  std::vector<bool> taken(added.size());
  for (const uint32_t g : removed) {
    const std::vector<uint64_t> members = Members(rs, rs.old, g);
    const auto [first, last] = addedByMembers.equal_range(HashOf(members));
    const auto match = std::find_if(first, last, [&](const auto& entry) {
      return !taken[entry.second] && addedMembers[entry.second] == members;
    });
    if (members.empty() || match == last) {
      out.changes.removed.push_back(ItemOf(rs.old, g));
      continue;
    }
    taken[match->second] = true;
    const uint32_t to = added[match->second];
    out.renamedTo[rs.old.netId[g]] = rs.now.netId[to];
    out.changes.renamed.push_back(
        {std::string(rs.old.index.Nets()[g].name), std::string(rs.now.index.Nets()[to].name)});
  }
  for (size_t a = 0; a < added.size(); ++a)
    if (!taken[a]) out.changes.added.push_back(ItemOf(rs.now, added[a]));
  return out;
}

}  // namespace orvane
