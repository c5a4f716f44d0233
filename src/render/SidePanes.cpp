#include "render/SidePanes.h"

#include <charconv>
#include <string>
#include <vector>

#include "render/Palette.h"

namespace orvane {

SideScope::SideScope(Viewer& v)
    : v_(v),
      showTop_(v.ShowTop),
      swapped_(v.sides.swapped),
      mode_(v.sides.canvas.Mode()),
      faint_(v.sides.canvas.Faint()) {}

SideScope::~SideScope() {
  v_.ShowTop = showTop_;
  v_.sides.swapped = swapped_;
  v_.sides.canvas.SetMode(mode_);
  v_.sides.canvas.SetFaint(faint_);
}

void ShowOtherSide(Viewer& v, PaneMode mode, bool faint) {
  ShowShownSide(v);
  v.ShowTop = !v.ShowTop;
  v.sides.swapped = true;
  v.sides.canvas.SetMode(mode);
  v.sides.canvas.SetFaint(faint);
}

void ShowShownSide(Viewer& v) {
  if (v.sides.swapped) v.ShowTop = !v.ShowTop;
  v.sides.swapped = false;
  v.sides.canvas.SetMode(v.sides.view == SideView::BothSides ? PaneMode::Left : PaneMode::Whole);
  v.sides.canvas.SetFaint(false);
}

namespace {

constexpr Rgb kDividerColour = kPalette[8];

// A caption at the top middle of the pane from left to left + width.
void Caption(DrawingSurface& canvas, const std::string& text, double left, double width) {
  const double x = left + (width - canvas.TextWidth(text)) / 2;
  canvas.MoveTo(static_cast<float>(x), static_cast<float>(canvas.TextHeight() / 4));
  canvas.Print(text);
}

void DrawDividerAndCaptions(Viewer& v) {
  PaneSurface& pane = v.sides.canvas;
  pane.SetMode(PaneMode::Whole);
  const PaneGeometry panes = pane.Panes();
  const auto middle = static_cast<float>((panes.width + panes.rightLeft) / 2);
  pane.Line(middle, 0, middle, pane.Height(), kDividerColour);
  Caption(pane, v.ShowTop ? "TOP" : "BOTTOM", 0, panes.width);
  Caption(pane, v.ShowTop ? "BOTTOM" : "TOP", panes.rightLeft, panes.width);
}

}  // namespace

namespace {

template <class T>
void AddBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Each record a highlight list names, with the colour it has now.
template <class Record>
void AddListed(std::string& key, const std::string& list, const std::vector<Record>& records) {
  key += '|';
  const char* p = list.data();
  const char* end = p + list.size();
  while (p < end) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    size_t index = 0;
    const auto [next, error] = std::from_chars(p, end, index);
    if (error == std::errc() && index < records.size())
      AddBytes(key, index), AddBytes(key, records[index].Colour);
    p = next == p ? p + 1 : next;
  }
}

// What the other side's layer is drawn from: the view, the canvas, the arrays and their
// marks (a record's colour differs from its normal colour only while its list names it).
// Empty when the layer is not to be kept: a comparison's marks or a ruler draw over it.
std::string OtherLayerKey(const Viewer& v) {
  if (v.DrawOver || v.Measuring.active || v.Measuring.from) return {};
  if (!v.sides.canvas.KeepsPictures()) return {};
  std::string key;
  const bool top = !v.ShowTop;
  const Board& b = v.board;
  AddBytes(key, v.sides.view), AddBytes(key, top), AddBytes(key, v.BoardScale);
  AddBytes(key, v.MarkSizeDivisor), AddBytes(key, v.CentreX), AddBytes(key, v.CentreY);
  const DrawingSurface& target = v.sides.canvas.Target();
  AddBytes(key, target.Width()), AddBytes(key, target.Height());
  AddBytes(key, v.shell.ShowPartNames());
  AddBytes(key, v.StepRingKind), AddBytes(key, v.StepRingTop), AddBytes(key, v.StepRingItem);
  for (const void* data :
       {static_cast<const void*>(b.Outline.data()),
        static_cast<const void*>(top ? b.TopPins.data() : b.BottomPins.data()),
        static_cast<const void*>(top ? b.TopParts.data() : b.BottomParts.data()),
        static_cast<const void*>(top ? b.TopNails.data() : b.BottomNails.data())})
    AddBytes(key, data);
  AddBytes(key, b.Outline.size());
  // The same list can give its records other colours (a click's, a find's terms').
  AddListed(key, HiddenPinHighlights(v), top ? b.TopPins : b.BottomPins);
  AddListed(key, HiddenPartHighlights(v), top ? b.TopParts : b.BottomParts);
  AddListed(key, HiddenNailHighlights(v), top ? b.TopNails : b.BottomNails);
  return key;
}

// Clears the canvas and draws the other side's layer onto it, or shows it as it was kept.
void DrawOtherLayer(Viewer& v, PaneMode mode, bool faint, const std::function<void()>& drawSide) {
  DrawingSurface& canvas = v.sides.canvas.Target();
  std::string key = OtherLayerKey(v);
  if (!key.empty() && v.sides.otherLayer && key == v.sides.otherLayerKey) {
    canvas.SetBackgroundPicture(v.sides.otherLayer);  // erases the canvas to it
    canvas.SetBackgroundPicture(nullptr);
    return;
  }
  canvas.Clear();
  ShowOtherSide(v, mode, faint);
  drawSide();
  ShowShownSide(v);
  v.sides.otherLayer = key.empty() ? nullptr : canvas.Snapshot();
  v.sides.otherLayerKey = std::move(key);
}

}  // namespace

void DrawSideViews(Viewer& v, const std::function<void()>& drawSide) {
  const SideScope keep(v);
  ShowShownSide(v);
  v.Picture1.SetBackgroundPicture(nullptr);
  switch (v.sides.view) {
    case SideView::OneSide:
      v.Picture1.Clear();
      drawSide();
      break;
    case SideView::SeeThrough:
      DrawOtherLayer(v, PaneMode::Whole, true, drawSide);
      drawSide();
      break;
    case SideView::BothSides:
      // The right pane first, so that it can be kept as it was drawn.
      DrawOtherLayer(v, PaneMode::Right, false, drawSide);
      drawSide();
      DrawDividerAndCaptions(v);
      break;
  }
}

}  // namespace orvane
