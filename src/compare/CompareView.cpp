#include "compare/CompareView.h"

#include <algorithm>

#include "compare/DiffTables.h"
#include "find/FindCommon.h"

namespace orvane {

namespace {

FilePoint Shifted(FilePoint p, const BoardDiff& d) {
  return d.shift ? FilePoint{p.x + d.shift->x, p.y + d.shift->y} : p;
}

// The place of a changed item in the shown board: its record there.
std::optional<FilePoint> PlaceIn(const FileBoard& b, const DiffItem& item) {
  if (!item.newRef) return std::nullopt;
  const ItemRef r = *item.newRef;
  const Board& board = b.board;
  switch (item.kind) {
    case ItemKind::Nail: {
      const NailRecord& n = (r.top ? board.TopNails : board.BottomNails)[r.index];
      return b.At(n.X, n.Y);
    }
    case ItemKind::Pin: {
      const PinRecord& p = (r.top ? board.TopPins : board.BottomPins)[r.index];
      return b.At(p.X, p.Y);
    }
    case ItemKind::Part: {
      const PartBox& box = (r.top ? board.TopParts : board.BottomParts)[r.index];
      const FilePoint a = b.At(box.X1, box.Y1), c = b.At(box.X2, box.Y2);
      return FilePoint{(a.x + c.x) / 2, (a.y + c.y) / 2};
    }
  }
  return std::nullopt;
}

void AddRows(const Comparison& c, const ItemChanges& changes, std::vector<ChangeRow>& rows) {
  const BoardDiff& d = c.diff;
  for (const PlacedItem& a : changes.added)
    rows.push_back({ChangeKind::Added, a.item.kind, a.item.side, AddedText(a), a.at, {}});
  for (const PlacedItem& r : changes.removed) {
    const auto at = r.at ? std::optional(Shifted(*r.at, d)) : std::nullopt;
    rows.push_back({ChangeKind::Removed, r.item.kind, r.item.side, RemovedText(r), at, {}});
  }
  for (const MovedItem& m : changes.moved) {
    rows.push_back(
        {ChangeKind::Moved, m.item.kind, m.item.side, MovedText(m), m.to, Shifted(m.from, d)});
  }
  for (const ChangedField& f : changes.changed) {
    rows.push_back({ChangeKind::Changed,
                    f.item.kind,
                    f.item.side,
                    ChangedText(f),
                    PlaceIn(c.shown, f.item),
                    {}});
  }
}

bool OnSide(bool top, Sides side) {
  return side == Sides::Both || side == (top ? Sides::Top : Sides::Bottom);
}

// One mark: a diamond for a nail, a circle for a pin, a box for a part.
void DrawMark(DrawingSurface& canvas, ItemKind item, double x, double y, double d, Rgb colour) {
  const auto f = [](double value) { return static_cast<float>(value); };
  switch (item) {
    case ItemKind::Nail:
      canvas.Diamond(f(x), f(y), f(x - d), f(y - d), f(x + d), f(y + d), colour);
      break;
    case ItemKind::Pin: canvas.Circle(f(x), f(y), f(d), colour); break;
    case ItemKind::Part:
      canvas.Box(f(x - 2 * d), f(y - 2 * d), f(x + 2 * d), f(y + 2 * d), colour);
      break;
  }
}

}  // namespace

std::unique_ptr<Comparison> MakeComparison(FileBoard old, FileBoard shown,
                                           const CompareOptions& options) {
  auto c = std::make_unique<Comparison>();
  c->old = std::move(old);
  c->shown = std::move(shown);
  c->diff = CompareBoards(c->old, c->shown, options);
  AddRows(*c, c->diff.nails, c->rows);
  AddRows(*c, c->diff.pins, c->rows);
  AddRows(*c, c->diff.parts, c->rows);
  std::vector<std::string> nets;
  NetLines(c->diff.nets, nets);
  for (std::string& line : nets)
    c->rows.push_back({ChangeKind::Net, ItemKind::Nail, Sides::None, std::move(line), {}, {}});
  return c;
}

FileToCanvas::FileToCanvas(const FileBoard& file, const Board& now) {
  const std::vector<OutlinePoint>& a = file.board.Outline;
  const std::vector<OutlinePoint>& b = now.Outline;
  if (a.empty() || a.size() != b.size()) return;
  // The two points furthest apart on each axis fix that axis's scale and offset.
  const auto axis = [&](auto coordinate, auto canvas, double& scale, double& offset) {
    size_t lo = 0, hi = 0;
    for (size_t i = 1; i < a.size(); ++i) {
      if (coordinate(a[i]) < coordinate(a[lo])) lo = i;
      if (coordinate(a[i]) > coordinate(a[hi])) hi = i;
    }
    const double span = coordinate(a[hi]) - coordinate(a[lo]);
    if (!(span > 0)) return;
    scale = (canvas(b[hi]) - canvas(b[lo])) / span;
    offset = canvas(b[lo]) - scale * coordinate(a[lo]);
  };
  axis([&](const OutlinePoint& p) { return file.At(p.X, p.Y).x; },
       [](const OutlinePoint& p) { return p.X; }, ax_, bx_);
  axis([&](const OutlinePoint& p) { return file.At(p.X, p.Y).y; },
       [](const OutlinePoint& p) { return p.Y; }, ay_, by_);
}

void DrawComparison(const Viewer& v, DrawingSurface& canvas, bool top, const Comparison& c) {
  const FileToCanvas map(c.shown, v.board);
  const double d = 2 * MarkSize(v);
  for (const ChangeRow& row : c.rows) {
    if (!row.at || !OnSide(top, row.side) || row.kind == ChangeKind::Changed) continue;
    const double x = map.X(row.at->x), y = map.Y(row.at->y);
    const Rgb colour = row.kind == ChangeKind::Added     ? kAddedColour
                       : row.kind == ChangeKind::Removed ? kRemovedColour
                                                         : kMovedColour;
    if (row.from) {
      canvas.Line(static_cast<float>(map.X(row.from->x)), static_cast<float>(map.Y(row.from->y)),
                  static_cast<float>(x), static_cast<float>(y), colour);
    }
    DrawMark(canvas, row.item, x, y, d, colour);
  }
}

bool ShowChange(Viewer& v, const Comparison& c, size_t k) {
  if (k >= c.rows.size() || !c.rows[k].at) return false;
  const ChangeRow& row = c.rows[k];
  ShowStatus(v, row.text + "  " + std::to_string(k + 1) + " of " + std::to_string(c.rows.size()));
  TurnAndZoomToFind(v, row.side == Sides::Both ? v.view.ShowTop : row.side == Sides::Top);
  const FileToCanvas map(c.shown, v.board);  // where the turn and zoom have put the board
  CentreOn(v, map.X(row.at->x), map.Y(row.at->y));
  return true;
}

}  // namespace orvane
