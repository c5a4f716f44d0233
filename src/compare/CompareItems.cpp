#include "compare/CompareItems.h"

#include "model/ValueText.h"

namespace orvane {

namespace {

uint64_t KeyOf(const KeyedItem& k) {
  return k.key;
}
uint64_t IdentityKeyOf(const KeyedItem& k) {
  return IdentityOf(k.key);
}

// What nails and pins differ in besides their place; Field(name, old, new) for each.
struct NailKind {
  const Revisions& rs;
  const NetComparison& nets;

  DiffItem Item(const KeyedItem& k) const {
    const NailRecord& n = rs.old.Nail(k.ref);
    return {ItemKind::Nail, n.Nail, 0, SidesOfCode(k.key), n.NetName, k.ref, std::nullopt};
  }
  DiffItem NewItem(const KeyedItem& k) const {
    const NailRecord& n = rs.now.Nail(k.ref);
    return {ItemKind::Nail, n.Nail, 0, SidesOfCode(k.key), n.NetName, std::nullopt, k.ref};
  }
  template <class Field>
  void Fields(const KeyedItem& a, const KeyedItem& b, Field field) const {
    const NailRecord &o = rs.old.Nail(a.ref), &n = rs.now.Nail(b.ref);
    const uint32_t oldNet = rs.old.NetOfNail(a.ref), newNet = rs.now.NetOfNail(b.ref);
    if (oldNet != newNet && !nets.IsRename(oldNet, newNet)) field("net", o.NetName, n.NetName);
    if (!EqualsIgnoringCase(o.Type, n.Type)) field("type", o.Type, n.Type);
    if (!EqualsIgnoringCase(o.Grid, n.Grid)) field("grid", o.Grid, n.Grid);
  }
  void Counted(const KeyedItem&, bool) const {}
};

struct PinKind {
  const Revisions& rs;
  const NetComparison& nets;
  PinMoves& perPart;

  DiffItem Item(const KeyedItem& k) const {
    const PinRecord& p = rs.old.Pin(k.ref);
    return {ItemKind::Pin, p.Part, p.Pin, SidesOfCode(k.key), p.Net, k.ref, std::nullopt};
  }
  DiffItem NewItem(const KeyedItem& k) const {
    const PinRecord& p = rs.now.Pin(k.ref);
    return {ItemKind::Pin, p.Part, p.Pin, SidesOfCode(k.key), p.Net, std::nullopt, k.ref};
  }
  template <class Field>
  void Fields(const KeyedItem& a, const KeyedItem& b, Field field) const {
    const PinRecord &o = rs.old.Pin(a.ref), &n = rs.now.Pin(b.ref);
    const uint32_t oldNet = rs.old.NetOfPin(a.ref), newNet = rs.now.NetOfPin(b.ref);
    if (oldNet != newNet && !nets.IsRename(oldNet, newNet)) field("net", o.Net, n.Net);
    if (!EqualsIgnoringCase(o.Name, n.Name)) field("name", o.Name, n.Name);
  }
  void Counted(const KeyedItem& a, bool moved) const {
    const uint32_t part = rs.old.PartOfPin(a.ref);
    if (part >= perPart.matched.size()) return;
    ++perPart.matched[part];
    if (moved) ++perPart.moved[part];
  }
};

template <class Kind>
class KindComparison {
 public:
  KindComparison(const Kind& kind, const PlaceCompare& places) : kind_(kind), places_(places) {}

  ItemChanges Run(std::span<const KeyedItem> oldItems, std::span<const KeyedItem> newItems) {
    const Matching byKey = Match(oldItems, newItems, KeyOf);
    for (const auto& p : byKey.pairs) Pair(oldItems[p.oldAt], newItems[p.newAt], false);
    // What is left may lie on the other side now.
    const std::vector<KeyedItem> oldLeft = ItemsAt(oldItems, byKey.removed);
    const std::vector<KeyedItem> newLeft = ItemsAt(newItems, byKey.added);
    const Matching byName = Match(oldLeft, newLeft, IdentityKeyOf);
    for (const auto& p : byName.pairs) Pair(oldLeft[p.oldAt], newLeft[p.newAt], true);
    for (const uint32_t r : byName.removed)
      changes_.removed.push_back({kind_.Item(oldLeft[r]), AsFileHolds(oldLeft[r].at)});
    for (const uint32_t a : byName.added)
      changes_.added.push_back({kind_.NewItem(newLeft[a]), AsFileHolds(newLeft[a].at)});
    return std::move(changes_);
  }

 private:
  template <class Key>
  Matching Match(std::span<const KeyedItem> o, std::span<const KeyedItem> n, Key key) const {
    return MatchKeys(o, n, key,
                     [&](uint32_t a, uint32_t b) { return places_.Same(o[a].at, n[b].at); });
  }

  void Pair(const KeyedItem& a, const KeyedItem& b, bool sideChanged) {
    DiffItem item = kind_.Item(a);
    item.newRef = b.ref;
    const FilePoint move = places_.Move(a.at, b.at);
    const bool moved = places_.IsMove(move);
    kind_.Counted(a, moved);
    if (moved) {
      changes_.moved.push_back({item, AsFileHolds(a.at), AsFileHolds(b.at), Rounded(move.x),
                                Rounded(move.y), RoundedLength(move)});
    }
    if (sideChanged)
      Changed(item, "side", SidesText(SidesOfCode(a.key)), SidesText(SidesOfCode(b.key)));
    kind_.Fields(a, b, [&](const char* field, const std::string& o, const std::string& n) {
      Changed(item, field, o, n);
    });
  }

  void Changed(const DiffItem& item, const char* field, std::string o, std::string n) {
    changes_.changed.push_back({item, field, std::move(o), std::move(n)});
  }

  const Kind& kind_;
  const PlaceCompare& places_;
  ItemChanges changes_;
};

void AddMoves(std::span<const KeyedItem> o, std::span<const KeyedItem> n,
              std::vector<FilePoint>& moves) {
  const Matching m = MatchKeys(o, n, KeyOf, [](uint32_t, uint32_t) { return false; });
  for (const auto& p : m.pairs)
    moves.push_back({n[p.newAt].at.x - o[p.oldAt].at.x, n[p.newAt].at.y - o[p.oldAt].at.y});
}

}  // namespace

std::vector<FilePoint> KeyedMoves(const Revisions& rs) {
  std::vector<FilePoint> moves;
  moves.reserve(std::min(rs.old.nails.size(), rs.now.nails.size()) +
                std::min(rs.old.pins.size(), rs.now.pins.size()));
  AddMoves(rs.old.nails, rs.now.nails, moves);
  AddMoves(rs.old.pins, rs.now.pins, moves);
  return moves;
}

ItemChanges CompareNails(const Revisions& rs, const NetComparison& nets,
                         const PlaceCompare& places) {
  const NailKind kind{rs, nets};
  return KindComparison(kind, places).Run(rs.old.nails, rs.now.nails);
}

ItemChanges ComparePins(const Revisions& rs, const NetComparison& nets, const PlaceCompare& places,
                        PinMoves& perPart) {
  perPart.matched.assign(rs.parts.size(), 0);
  perPart.moved.assign(rs.parts.size(), 0);
  const PinKind kind{rs, nets, perPart};
  return KindComparison(kind, places).Run(rs.old.pins, rs.now.pins);
}

}  // namespace orvane
