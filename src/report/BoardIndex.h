#pragma once
// The nets and parts of a loaded board, grouped as the board queries group texts: names
// that differ only in letter case are one net, or one part. The records of the file only:
// an array's placeholder belongs to no group. A pin of layer 0, held in both pin arrays,
// counts once, by its TopPins record. The index views the board's names: the board must
// outlive it and keep its records (a load makes a new index).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Records.h"
#include "report/BoardItems.h"
#include "report/NameGroups.h"

namespace orvane {

struct NetGroup {
  std::string_view name;      // as its first record spells it: top pins, bottom pins, nails
  uint32_t topPins = 0;       // TopPins records on it (a layer-0 pin counts on both sides)
  uint32_t bottomPins = 0;    // BottomPins records on it
  uint32_t pins = 0;          // pins of the board on it, a layer-0 pin once
  uint32_t nails = 0;         // nails of both sides on it
  uint32_t parts = 0;         // parts among its pins
  Sides sides = Sides::None;  // the sides its pins lie on

  // Whether a nail reaches its pins: a named net with at least one nail.
  bool Reached() const { return !name.empty() && nails > 0; }
};

struct PartGroup {
  std::string_view name;  // as its first pin spells it
  uint32_t pins = 0;
  uint32_t reachedPins = 0;   // pins whose net has a nail
  Sides sides = Sides::None;  // the sides its pins lie on
};

class BoardIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit BoardIndex(const Board& board);

  const std::vector<NetGroup>& Nets() const { return nets_; }
  const std::vector<PartGroup>& Parts() const { return parts_; }

  // The net or part of that name, whatever its case; nullopt when there is none.
  std::optional<uint32_t> FindNet(std::string_view name) const;
  std::optional<uint32_t> FindPart(std::string_view name) const;

  // The group of one record (a pin of TopPins or BottomPins, a nail, a part box); kNone
  // for a placeholder or an index out of range.
  uint32_t NetOfPin(ItemRef pin) const { return At(pin.top ? topPinNet_ : bottomPinNet_, pin); }
  uint32_t NetOfNail(ItemRef nail) const {
    return At(nail.top ? topNailNet_ : bottomNailNet_, nail);
  }
  uint32_t PartOfPin(ItemRef pin) const { return At(pin.top ? topPinPart_ : bottomPinPart_, pin); }
  uint32_t PartOfBox(ItemRef box) const { return At(box.top ? topBoxPart_ : bottomBoxPart_, box); }

  // The members of a net: its pins (a layer-0 pin once, as its TopPins record) and its
  // nails, each side's records in index order, top first.
  std::span<const ItemRef> PinsOf(uint32_t net) const { return Span(netPins_, net); }
  std::span<const ItemRef> NailsOf(uint32_t net) const { return Span(netNails_, net); }

 private:
  // Items grouped by net: the items of net k are items[start[k]] .. items[start[k + 1]].
  struct Members {
    std::vector<uint32_t> start;
    std::vector<ItemRef> items;
  };

  static uint32_t At(const std::vector<uint32_t>& groups, ItemRef ref) {
    return ref.index < groups.size() ? groups[ref.index] : kNone;
  }
  static std::span<const ItemRef> Span(const Members& m, uint32_t net) {
    return {m.items.data() + m.start[net], m.items.data() + m.start[net + 1]};
  }

  void GroupNets(const Board& board);
  void GroupParts(const Board& board);
  void CollectMembers(const Board& board);
  void CountReach();

  std::vector<NetGroup> nets_;
  std::vector<PartGroup> parts_;
  NameGroups netByKey_, partByKey_;
  std::vector<uint32_t> topPinNet_, bottomPinNet_, topNailNet_, bottomNailNet_;
  std::vector<uint32_t> topPinPart_, bottomPinPart_, topBoxPart_, bottomBoxPart_;
  Members netPins_, netNails_;
};

// Whether a BottomPins record is the second record of a layer-0 pin, whose TopPins record
// already stands for it.
inline bool IsSecondRecord(const PinRecord& bottomPin) {
  return bottomPin.Layer == 0;
}

}  // namespace orvane
