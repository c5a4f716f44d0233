#include "compare/CompareParts.h"

#include <algorithm>

namespace orvane {

namespace {

// A part of one board: its group, and the bounding box of its part boxes in file units.
struct PartPlace {
  uint32_t group = BoardIndex::kNone;
  std::optional<ItemRef> box;  // the first of its boxes
  FilePoint low, high;

  FilePoint Middle() const { return {(low.x + high.x) / 2, (low.y + high.y) / 2}; }
};

void TakeBox(PartPlace& place, ItemRef ref, FilePoint a, FilePoint b) {
  const FilePoint low{std::min(a.x, b.x), std::min(a.y, b.y)};
  const FilePoint high{std::max(a.x, b.x), std::max(a.y, b.y)};
  if (!place.box) {
    place.box = ref, place.low = low, place.high = high;
    return;
  }
  place.low = {std::min(place.low.x, low.x), std::min(place.low.y, low.y)};
  place.high = {std::max(place.high.x, high.x), std::max(place.high.y, high.y)};
}

// The parts of r by common number; those r has not keep no group.
std::vector<PartPlace> PlacesOf(const Revision& r, size_t commonParts) {
  std::vector<PartPlace> places(commonParts);
  for (uint32_t g = 0; g < r.partId.size(); ++g) places[r.partId[g]].group = g;
  for (const bool top : {true, false}) {
    const std::vector<PartBox>& boxes = top ? r.board.TopParts : r.board.BottomParts;
    for (uint32_t i = 0; i < RealCount(boxes); ++i) {
      const ItemRef ref{top, i};
      const uint32_t g = r.index.PartOfBox(ref);
      if (g == BoardIndex::kNone) continue;
      const PartBox& b = boxes[i];
      TakeBox(places[r.partId[g]], ref, r.file.At(b.X1, b.Y1), r.file.At(b.X2, b.Y2));
    }
  }
  return places;
}

DiffItem ItemOf(const Revision& r, const PartPlace& p) {
  const PartGroup& part = r.index.Parts()[p.group];
  return {ItemKind::Part, std::string(part.name), 0, part.sides, "", std::nullopt, std::nullopt};
}

std::optional<FilePoint> MiddleOf(const PartPlace& p) {
  if (!p.box) return std::nullopt;
  return AsFileHolds(p.Middle());
}

}  // namespace

ItemChanges CompareParts(const Revisions& rs, const PlaceCompare& places, const PinMoves& pins) {
  ItemChanges c;
  const std::vector<PartPlace> oldParts = PlacesOf(rs.old, rs.parts.size());
  const std::vector<PartPlace> newParts = PlacesOf(rs.now, rs.parts.size());
  for (size_t id = 0; id < rs.parts.size(); ++id) {
    const PartPlace &o = oldParts[id], &n = newParts[id];
    if (n.group == BoardIndex::kNone) {
      DiffItem item = ItemOf(rs.old, o);
      item.oldRef = o.box;
      c.removed.push_back({std::move(item), MiddleOf(o)});
      continue;
    }
    DiffItem item = ItemOf(o.group == BoardIndex::kNone ? rs.now : rs.old,
                           o.group == BoardIndex::kNone ? n : o);
    item.oldRef = o.box, item.newRef = n.box;
    if (o.group == BoardIndex::kNone) {
      c.added.push_back({std::move(item), MiddleOf(n)});
      continue;
    }
    const Sides newSides = rs.now.index.Parts()[n.group].sides;
    if (item.side != newSides)
      c.changed.push_back({item, "side", SidesText(item.side), SidesText(newSides)});
    if (!o.box || !n.box || pins.moved[id] * 2 <= pins.matched[id]) continue;
    const FilePoint move = places.Move(o.Middle(), n.Middle());
    if (places.IsMove(move))
      c.moved.push_back({item, AsFileHolds(o.Middle()), AsFileHolds(n.Middle()), Rounded(move.x),
                         Rounded(move.y), RoundedLength(move)});
  }
  return c;
}

}  // namespace orvane
