#include "find/FoundSteps.h"

#include <cmath>
#include <string>

#include "find/FindCommon.h"
#include "probe/Highlights.h"
#include "probe/Probe.h"

namespace orvane {

namespace {

using Kind = MarkedItem::Kind;

// Appends the valid indices of list, each once, in the order they first appear.
void AddItems(std::vector<MarkedItem>& items, Kind kind, bool top, const std::string& list,
              size_t arraySize) {
  std::vector<bool> seen(arraySize, false);
  for (const int64_t i : ReadHighlightList(list)) {
    if (i < 0 || static_cast<size_t>(i) >= arraySize || seen[static_cast<size_t>(i)]) continue;
    seen[static_cast<size_t>(i)] = true;
    items.push_back({kind, top, static_cast<size_t>(i)});
  }
}

// The six lists as one text: stepping starts afresh whenever it changes.
std::string AllMarks(const Viewer& v) {
  return v.marks.TopPinHighlights + "|" + v.marks.TopNailHighlights + "|" +
         v.marks.TopPartHighlights + "|" + v.marks.BottomPinHighlights + "|" +
         v.marks.BottomNailHighlights + "|" + v.marks.BottomPartHighlights;
}

struct Point {
  double x, y;
};

// Where the item stands now on the canvas (a part box by its corner X1, Y1).
Point PositionOf(const Viewer& v, const MarkedItem& item) {
  const Board& b = v.board;
  switch (item.kind) {
    case Kind::Pin: {
      const PinRecord& p = (item.top ? b.TopPins : b.BottomPins)[item.index];
      return {p.X, p.Y};
    }
    case Kind::Nail: {
      const NailRecord& n = (item.top ? b.TopNails : b.BottomNails)[item.index];
      return {n.X, n.Y};
    }
    case Kind::Part: {
      const PartBox& box = (item.top ? b.TopParts : b.BottomParts)[item.index];
      return {box.X1, box.Y1};
    }
  }
  return {0, 0};
}

// The text a click on the item writes; a pin named by number and name, "Pin:U1.17 VSS", as
// a part's pins often share their names (the name left out when it is the number).
std::string ReadoutOf(const Viewer& v, const MarkedItem& item) {
  const Board& b = v.board;
  switch (item.kind) {
    case Kind::Pin: {
      const PinRecord& p = (item.top ? b.TopPins : b.BottomPins)[item.index];
      const std::string number = std::to_string(p.Pin);
      const std::string name = p.Name == number ? "" : " " + p.Name;
      return "Pin:" + p.Part + "." + number + name + "  Net:" + p.Net;
    }
    case Kind::Nail: return NailReadout((item.top ? b.TopNails : b.BottomNails)[item.index]);
    case Kind::Part: return PartReadout((item.top ? b.TopParts : b.BottomParts)[item.index]);
  }
  return {};
}

// The first item of the shown side within a mark size of the middle of the canvas, or -1.
int64_t ItemAtTheMiddle(const Viewer& v, const std::vector<MarkedItem>& items) {
  const double r = MarkSize(v);
  const double midX = v.Picture1.Width() / 2.0, midY = v.Picture1.Height() / 2.0;
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].top != v.view.ShowTop) continue;
    const Point at = PositionOf(v, items[k]);
    if (std::abs(at.x - midX) < r && std::abs(at.y - midY) < r) return static_cast<int64_t>(k);
  }
  return -1;
}

}  // namespace

std::vector<MarkedItem> MarkedItems(const Viewer& v) {
  const Board& b = v.board;
  std::vector<MarkedItem> items;
  AddItems(items, Kind::Pin, true, v.marks.TopPinHighlights, b.TopPins.size());
  AddItems(items, Kind::Nail, true, v.marks.TopNailHighlights, b.TopNails.size());
  AddItems(items, Kind::Part, true, v.marks.TopPartHighlights, b.TopParts.size());
  AddItems(items, Kind::Pin, false, v.marks.BottomPinHighlights, b.BottomPins.size());
  AddItems(items, Kind::Nail, false, v.marks.BottomNailHighlights, b.BottomNails.size());
  AddItems(items, Kind::Part, false, v.marks.BottomPartHighlights, b.BottomParts.size());
  return items;
}

bool StepThroughFound(Viewer& v, bool forward) {
  const std::vector<MarkedItem> items = MarkedItems(v);
  const int64_t n = static_cast<int64_t>(items.size());
  if (n < 2) return false;
  if (const std::string marks = AllMarks(v); marks != v.marks.StepMarks) {
    v.marks.StepMarks = marks;
    v.marks.StepPosition = ItemAtTheMiddle(v, items);
  }
  int64_t k = v.marks.StepPosition;
  if (k < 0 || k >= n)
    k = forward ? 0 : n - 1;
  else
    k = (k + (forward ? 1 : n - 1)) % n;
  v.marks.StepPosition = k;

  const MarkedItem& item = items[static_cast<size_t>(k)];
  v.marks.StepRingKind = item.kind == Kind::Pin    ? StepKind::Pin
                         : item.kind == Kind::Nail ? StepKind::Nail
                                                   : StepKind::Part;
  v.marks.StepRingTop = item.top;
  v.marks.StepRingItem = static_cast<int64_t>(item.index);
  ShowStatus(v, ReadoutOf(v, item) + SideNote(v.sides, item.top) + "  " + std::to_string(k + 1) +
                    " of " + std::to_string(n));
  TurnAndZoomToFind(v, item.top);
  const Point at = PositionOf(v, item);  // where the turn and zoom have moved it
  CentreOn(v, at.x, at.y);
  return true;
}

}  // namespace orvane
