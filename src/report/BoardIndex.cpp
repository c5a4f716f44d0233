#include "report/BoardIndex.h"

namespace orvane {

namespace {

// The group of name, made (by makeGroup) when it is new.
template <class MakeGroup>
uint32_t GroupOf(NameGroups& groups, std::string_view name, MakeGroup makeGroup) {
  const NameGroups::Found found = groups.Add(name);
  if (found.added) makeGroup();
  return found.group;
}

// Calls visit(ref, pin) for every pin of the board once: every real TopPins record, then
// the real BottomPins records that are not a layer-0 pin's second record.
template <class Visit>
void ForEachPin(const Board& board, Visit visit) {
  for (uint32_t i = 0; i < RealCount(board.TopPins); ++i) visit(ItemRef{true, i}, board.TopPins[i]);
  for (uint32_t i = 0; i < RealCount(board.BottomPins); ++i) {
    if (!IsSecondRecord(board.BottomPins[i])) visit(ItemRef{false, i}, board.BottomPins[i]);
  }
}

template <class Visit>
void ForEachNail(const Board& board, Visit visit) {
  for (uint32_t i = 0; i < RealCount(board.TopNails); ++i)
    visit(ItemRef{true, i}, board.TopNails[i]);
  for (uint32_t i = 0; i < RealCount(board.BottomNails); ++i)
    visit(ItemRef{false, i}, board.BottomNails[i]);
}

}  // namespace

BoardIndex::BoardIndex(const Board& board) {
  GroupNets(board);
  GroupParts(board);
  CollectMembers(board);
  CountReach();
}

std::optional<uint32_t> BoardIndex::FindNet(std::string_view name) const {
  return netByKey_.Find(name);
}

std::optional<uint32_t> BoardIndex::FindPart(std::string_view name) const {
  return partByKey_.Find(name);
}

// Every record of the four pin and nail arrays gets its net; the net counts its records.
void BoardIndex::GroupNets(const Board& board) {
  // Gives each record its net, made when new, and counts it with count(net).
  const auto group = [this](const auto& records, auto netOfRecord, std::vector<uint32_t>& out,
                            auto count) {
    out.assign(records.size(), kNone);
    netByKey_.AddAll(
        RealCount(records), [&](size_t i) -> std::string_view { return netOfRecord(records[i]); },
        [&](size_t i, NameGroups::Found found) {
          if (found.added) nets_.push_back(NetGroup{netOfRecord(records[i])});
          count(nets_[out[i] = found.group]);
        });
  };
  const auto pinNet = [](const PinRecord& pin) -> const std::string& { return pin.Net; };
  const auto nailNet = [](const NailRecord& nail) -> const std::string& { return nail.NetName; };
  const auto groupPins = [&](const std::vector<PinRecord>& pins, std::vector<uint32_t>& out,
                             bool top) {
    group(pins, pinNet, out, [top](NetGroup& net) {
      ++(top ? net.topPins : net.bottomPins);
      net.sides = net.sides | SideOf(top);
    });
  };
  groupPins(board.TopPins, topPinNet_, true);
  groupPins(board.BottomPins, bottomPinNet_, false);
  const auto groupNails = [&](const std::vector<NailRecord>& nails, std::vector<uint32_t>& out) {
    group(nails, nailNet, out, [](NetGroup& net) { ++net.nails; });
  };
  groupNails(board.TopNails, topNailNet_);
  groupNails(board.BottomNails, bottomNailNet_);
}

// Every pin gets its part (a layer-0 pin's two records the same one), every box the part
// of its name.
void BoardIndex::GroupParts(const Board& board) {
  topPinPart_.assign(board.TopPins.size(), kNone);
  bottomPinPart_.assign(board.BottomPins.size(), kNone);
  ForEachPin(board, [&](ItemRef ref, const PinRecord& pin) {
    const uint32_t part =
        GroupOf(partByKey_, pin.Part, [&] { parts_.push_back(PartGroup{pin.Part}); });
    (ref.top ? topPinPart_ : bottomPinPart_)[ref.index] = part;
    parts_[part].pins++;
    const Sides sides = pin.Layer == 0 && ref.top ? Sides::Both : SideOf(ref.top);
    parts_[part].sides = parts_[part].sides | sides;
  });
  for (size_t i = 0; i < RealCount(board.BottomPins); ++i) {
    if (IsSecondRecord(board.BottomPins[i]))
      bottomPinPart_[i] = partByKey_.Find(board.BottomPins[i].Part).value_or(kNone);
  }
  const auto boxParts = [&](const std::vector<PartBox>& boxes, std::vector<uint32_t>& out) {
    out.assign(boxes.size(), kNone);
    for (size_t i = 0; i < RealCount(boxes); ++i)
      out[i] = partByKey_.Find(boxes[i].Name).value_or(kNone);
  };
  boxParts(board.TopParts, topBoxPart_);
  boxParts(board.BottomParts, bottomBoxPart_);
}

// The pins and nails of each net in one array each, grouped by net (a counting sort).
void BoardIndex::CollectMembers(const Board& board) {
  const auto collect = [this](Members& m, auto forEach, auto netOf) {
    m.start.assign(nets_.size() + 1, 0);
    forEach([&](ItemRef ref, const auto&) { ++m.start[netOf(ref) + 1]; });
    for (size_t k = 1; k < m.start.size(); ++k) m.start[k] += m.start[k - 1];
    m.items.resize(m.start.back());
    std::vector<uint32_t> next(m.start.begin(), m.start.end() - 1);
    forEach([&](ItemRef ref, const auto&) { m.items[next[netOf(ref)]++] = ref; });
  };
  collect(
      netPins_, [&](auto visit) { ForEachPin(board, visit); },
      [this](ItemRef ref) { return NetOfPin(ref); });
  collect(
      netNails_, [&](auto visit) { ForEachNail(board, visit); },
      [this](ItemRef ref) { return NetOfNail(ref); });
}

// Pins per net and parts per net, and the pins of each part that a nail reaches.
void BoardIndex::CountReach() {
  std::vector<uint32_t> lastNet(parts_.size(), kNone);
  for (uint32_t k = 0; k < nets_.size(); ++k) {
    NetGroup& net = nets_[k];
    for (const ItemRef pin : PinsOf(k)) {
      const uint32_t part = PartOfPin(pin);
      ++net.pins;
      if (net.Reached()) ++parts_[part].reachedPins;
      if (lastNet[part] != k) lastNet[part] = k, ++net.parts;
    }
  }
}

}  // namespace orvane
