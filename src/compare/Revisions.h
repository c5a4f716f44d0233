#pragma once
// The two boards of a comparison, their nets and parts grouped as the board queries group
// them and numbered in common, and their nails and pins keyed for matching.

#include <cstdint>
#include <utility>
#include <vector>

#include "compare/FileBoard.h"
#include "compare/KeyMatch.h"
#include "report/BoardIndex.h"
#include "report/NameGroups.h"

namespace orvane {

// One board of the two.
struct Revision {
  Revision(const FileBoard& f, BoardIndex i) : file(f), board(f.board), index(std::move(i)) {}
  Revision(const Revision&) = delete;
  Revision& operator=(const Revision&) = delete;

  const FileBoard& file;
  const Board& board;
  BoardIndex index;
  // The common number of each of the index's nets and parts.
  std::vector<uint32_t> netId, partId;
  // Every nail and pin (a layer-0 pin once), sorted by key.
  std::vector<KeyedItem> nails, pins;

  uint32_t NetOfPin(ItemRef pin) const { return Common(netId, index.NetOfPin(pin)); }
  uint32_t NetOfNail(ItemRef nail) const { return Common(netId, index.NetOfNail(nail)); }
  uint32_t PartOfPin(ItemRef pin) const { return Common(partId, index.PartOfPin(pin)); }
  const PinRecord& Pin(ItemRef r) const {
    return (r.top ? board.TopPins : board.BottomPins)[r.index];
  }
  const NailRecord& Nail(ItemRef r) const {
    return (r.top ? board.TopNails : board.BottomNails)[r.index];
  }

 private:
  static uint32_t Common(const std::vector<uint32_t>& ids, uint32_t group) {
    return group == BoardIndex::kNone ? BoardIndex::kNone : ids[group];
  }
};

struct Revisions {
  Revisions(const FileBoard& oldBoard, const FileBoard& newBoard);

  Revision old, now;
  // The names of both boards without regard to case, numbered in common: nets, parts and
  // nails (a nail's key holds its name's number).
  NameGroups nets, parts, nailNames;
  double magnitude = 0;  // the largest coordinate of either board, its sign dropped

 private:
  Revisions(const FileBoard& oldBoard, const FileBoard& newBoard,
            std::pair<BoardIndex, BoardIndex> indexes);
};

// The side code of a pin or nail key: a pin of layer 0 lies on both sides.
enum SideCode : uint64_t { kBothSides = 0, kTopSide = 1, kBottomSide = 2 };

inline Sides SidesOfCode(uint64_t key) {
  const uint64_t code = key & ((1u << kSideBits) - 1);
  return code == kTopSide ? Sides::Top : code == kBottomSide ? Sides::Bottom : Sides::Both;
}

}  // namespace orvane
