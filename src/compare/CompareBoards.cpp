#include <algorithm>

#include "compare/BoardDiff.h"
#include "compare/BoardShift.h"
#include "compare/CompareItems.h"
#include "compare/CompareParts.h"
#include "compare/DiffOrder.h"
#include "compare/NetRenames.h"
#include "compare/Revisions.h"

namespace orvane {

namespace {

FileExtent ExtentOf(const FileBoard& b) {
  FileExtent e;
  bool first = true;
  for (const OutlinePoint& p : b.board.Outline) {
    const FilePoint at = b.At(p.X, p.Y);
    if (first) {
      e = {at.x, at.y, at.x, at.y}, first = false;
      continue;
    }
    e.xMin = std::min(e.xMin, at.x), e.yMin = std::min(e.yMin, at.y);
    e.xMax = std::max(e.xMax, at.x), e.yMax = std::max(e.yMax, at.y);
  }
  const FilePoint low = AsFileHolds({e.xMin, e.yMin}), high = AsFileHolds({e.xMax, e.yMax});
  return {low.x, low.y, high.x, high.y};
}

// Whether the outlines differ in their points, in order, or in their places.
bool OutlinesDiffer(const FileBoard& o, const FileBoard& n, const PlaceCompare& places) {
  const auto& a = o.board.Outline;
  const auto& b = n.board.Outline;
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i)
    if (!places.Same(o.At(a[i].X, a[i].Y), n.At(b[i].X, b[i].Y))) return true;
  return false;
}

}  // namespace

BoardDiff CompareBoards(const FileBoard& oldBoard, const FileBoard& newBoard,
                        const CompareOptions& options) {
  const Revisions rs(oldBoard, newBoard);
  BoardDiff diff;
  diff.tolerance = options.tolerance;
  const PlaceCompare unshifted(options.tolerance, rs.magnitude);
  diff.shift = CommonShift(KeyedMoves(rs), unshifted);
  const PlaceCompare places(options.tolerance, rs.magnitude, diff.shift.value_or(FilePoint{}));
  if (diff.shift) diff.shift = AsFileHolds(*diff.shift);
  diff.oldOutline = ExtentOf(oldBoard);
  diff.newOutline = ExtentOf(newBoard);
  diff.outlinesDiffer = OutlinesDiffer(oldBoard, newBoard, places);
  NetComparison nets = CompareNets(rs);
  diff.nails = CompareNails(rs, nets, places);
  PinMoves pinMoves;
  diff.pins = ComparePins(rs, nets, places, pinMoves);
  diff.parts = CompareParts(rs, places, pinMoves);
  diff.nets = std::move(nets.changes);
  PutInOrder(diff);
  return diff;
}

}  // namespace orvane
