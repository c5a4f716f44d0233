#include "compare/Revisions.h"

#include <cmath>
#include <future>
#include <optional>
#include <system_error>
#include <utility>

namespace orvane {

namespace {

template <class Group>
std::vector<uint32_t> Numbered(NameGroups& names, const std::vector<Group>& groups) {
  std::vector<uint32_t> ids(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) ids[g] = names.Add(groups[g].name).group;
  return ids;
}

double Largest(double magnitude, FilePoint p) {
  return std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
}

// The nails of one side, keyed by their name's common number.
void KeyNails(Revision& r, NameGroups& names, bool top, double& magnitude) {
  const std::vector<NailRecord>& nails = top ? r.board.TopNails : r.board.BottomNails;
  names.AddAll(
      RealCount(nails), [&](size_t i) -> std::string_view { return nails[i].Nail; },
      [&](size_t i, NameGroups::Found found) {
        const FilePoint at = r.file.At(nails[i].X, nails[i].Y);
        magnitude = Largest(magnitude, at);
        r.nails.push_back({uint64_t(found.group) << kSideBits | (top ? kTopSide : kBottomSide),
                           ItemRef{top, uint32_t(i)}, at});
      });
}

// The pins of one side, keyed by part and pin number; a layer-0 pin once, by its TopPins
// record.
void KeyPins(Revision& r, bool top, double& magnitude) {
  const std::vector<PinRecord>& pins = top ? r.board.TopPins : r.board.BottomPins;
  for (uint32_t i = 0; i < RealCount(pins); ++i) {
    const PinRecord& p = pins[i];
    if (!top && IsSecondRecord(p)) continue;
    const ItemRef ref{top, i};
    const uint64_t side = p.Layer == 0 ? kBothSides : top ? kTopSide : kBottomSide;
    const uint64_t identity = uint64_t(r.PartOfPin(ref)) << 16 | uint16_t(p.Pin);
    const FilePoint at = r.file.At(p.X, p.Y);
    magnitude = Largest(magnitude, at);
    r.pins.push_back({identity << kSideBits | side, ref, at});
  }
}

// Runs first on a thread of its own and second on this one, and waits for both; without a
// thread to be had, one after the other.
template <class First, class Second>
void BothAtOnce(First first, Second second) {
  std::future<void> running;
  try {
    running = std::async(std::launch::async, first);
  } catch (const std::system_error&) {
    first();  // no thread to be had: this one does it
  }
  second();
  if (running.valid()) running.get();
}

void SortKeys(Revision& r) {
  BothAtOnce([&] { SortByKey(r.nails); }, [&] { SortByKey(r.pins); });
}

// The two boards' indexes, made at once.
std::pair<BoardIndex, BoardIndex> IndexesOf(const Board& a, const Board& b) {
  std::optional<BoardIndex> first, second;
  BothAtOnce([&] { first.emplace(a); }, [&] { second.emplace(b); });
  return {std::move(*first), std::move(*second)};
}

}  // namespace

Revisions::Revisions(const FileBoard& oldBoard, const FileBoard& newBoard)
    : Revisions(oldBoard, newBoard, IndexesOf(oldBoard.board, newBoard.board)) {}

Revisions::Revisions(const FileBoard& oldBoard, const FileBoard& newBoard,
                     std::pair<BoardIndex, BoardIndex> indexes)
    : old(oldBoard, std::move(indexes.first)), now(newBoard, std::move(indexes.second)) {
  for (Revision* r : {&old, &now}) {
    r->netId = Numbered(nets, r->index.Nets());
    r->partId = Numbered(parts, r->index.Parts());
    r->nails.reserve(r->board.TopNails.size() + r->board.BottomNails.size());
    r->pins.reserve(r->board.TopPins.size() + r->board.BottomPins.size());
    for (const bool top : {true, false}) {
      KeyNails(*r, nailNames, top, magnitude);
      KeyPins(*r, top, magnitude);
    }
    for (const OutlinePoint& p : r->board.Outline)
      magnitude = Largest(magnitude, r->file.At(p.X, p.Y));
  }
  BothAtOnce([this] { SortKeys(old); }, [this] { SortKeys(now); });
}

}  // namespace orvane
