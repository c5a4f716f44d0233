#include "render/SidePanes.h"

#include <charconv>
#include <string>
#include <vector>

#include "render/DrawIndex.h"
#include "render/Paint.h"
#include "render/Palette.h"

namespace orvane {

SideScope::SideScope(Viewer& v)
    : v_(v),
      showTop_(v.view.ShowTop),
      swapped_(v.sides.swapped),
      mode_(v.sides.canvas.Mode()),
      faint_(v.sides.canvas.Faint()) {}

SideScope::~SideScope() {
  v_.view.ShowTop = showTop_;
  v_.sides.swapped = swapped_;
  v_.sides.canvas.SetMode(mode_);
  v_.sides.canvas.SetFaint(faint_);
}

void ShowOtherSide(Viewer& v, PaneMode mode, bool faint) {
  ShowShownSide(v);
  v.view.ShowTop = !v.view.ShowTop;
  v.sides.swapped = true;
  v.sides.canvas.SetMode(mode);
  v.sides.canvas.SetFaint(faint);
}

PaneMode ShownPaneMode(const SideViews& sides) {
  return sides.view == SideView::BothSides ? PaneMode::Left : PaneMode::Whole;
}

void ShowShownSide(Viewer& v) {
  if (v.sides.swapped) v.view.ShowTop = !v.view.ShowTop;
  v.sides.swapped = false;
  v.sides.canvas.SetMode(ShownPaneMode(v.sides));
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

void DrawDividerAndCaptions(DrawingSurface& canvas, bool top) {
  const PaneGeometry panes = PanesOf(canvas.Width(), canvas.Pixels());
  const auto middle = static_cast<float>((panes.width + panes.rightLeft) / 2);
  canvas.Line(middle, 0, middle, canvas.Height(), kDividerColour);
  Caption(canvas, top ? "TOP" : "BOTTOM", 0, panes.width);
  Caption(canvas, top ? "BOTTOM" : "TOP", panes.rightLeft, panes.width);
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
std::string OtherLayerKey(const Viewer& v, const DrawingSurface& target, bool top) {
  if (v.DrawOver || v.marks.Measuring.active || v.marks.Measuring.from) return {};
  if (!target.KeepsPictures()) return {};
  std::string key;
  const Board& b = v.board;
  AddBytes(key, v.sides.view), AddBytes(key, top), AddBytes(key, v.view.BoardScale);
  AddBytes(key, v.settings.MarkSizeDivisor), AddBytes(key, v.view.CentreX),
      AddBytes(key, v.view.CentreY);
  AddBytes(key, target.Width()), AddBytes(key, target.Height());
  AddBytes(key, v.controls.chkShowPartName);
  AddBytes(key, v.marks.StepRingKind), AddBytes(key, v.marks.StepRingTop),
      AddBytes(key, v.marks.StepRingItem);
  for (const void* data :
       {static_cast<const void*>(b.Outline.data()),
        static_cast<const void*>(top ? b.TopPins.data() : b.BottomPins.data()),
        static_cast<const void*>(top ? b.TopParts.data() : b.BottomParts.data()),
        static_cast<const void*>(top ? b.TopNails.data() : b.BottomNails.data())})
    AddBytes(key, data);
  AddBytes(key, b.Outline.size());
  // The same list can give its records other colours (a click's, a find's terms').
  const Marks& m = v.marks;
  AddListed(key, top ? m.TopPinHighlights : m.BottomPinHighlights, top ? b.TopPins : b.BottomPins);
  AddListed(key, top ? m.TopPartHighlights : m.BottomPartHighlights,
            top ? b.TopParts : b.BottomParts);
  AddListed(key, top ? m.TopNailHighlights : m.BottomNailHighlights,
            top ? b.TopNails : b.BottomNails);
  return key;
}

// Clears the canvas and draws the other side's layer onto it through a pane in mode, or
// shows it as it was kept.
void DrawOtherLayer(const Viewer& v, DrawingSurface& canvas, DrawCache& cache, PaneMode mode,
                    bool faint, const DrawSide& drawSide) {
  const bool top = !ShownSideIsTop(v);
  std::string key = OtherLayerKey(v, canvas, top);
  if (!key.empty() && cache.otherLayer && key == cache.otherLayerKey) {
    canvas.SetBackgroundPicture(cache.otherLayer);  // erases the canvas to it
    canvas.SetBackgroundPicture(nullptr);
    cache.otherLayerDrawn = false;
    return;
  }
  PaneSurface pane(canvas);
  pane.SetMode(mode);
  pane.SetFaint(faint);
  // Both sides are drawn afresh (a pan, a zoom): their frames made side by side first, the
  // canvas cleared meanwhile.
  PaneSurface shown(canvas);
  shown.SetMode(ShownPaneMode(v.sides));
  PrepareBothSides(v, cache, shown, !top, pane, [&canvas] { canvas.Clear(); });
  {
    const PaneClip clip(pane);
    drawSide(pane, top);
  }
  pane.SetFaint(false);
  // Kept once the view rests: drawn after a painting that showed it kept, or drawn for the
  // same view twice (the end of a drag).
  const bool keep = !key.empty() && (!cache.otherLayerDrawn || key == cache.otherLayerKey);
  cache.otherLayer = keep ? canvas.Snapshot() : nullptr;
  cache.otherLayerKey = std::move(key);
  cache.otherLayerDrawn = true;
}

}  // namespace

void DrawSideViews(const Viewer& v, DrawingSurface& canvas, DrawCache& cache,
                   const DrawSide& drawSide) {
  const bool top = ShownSideIsTop(v);
  canvas.SetBackgroundPicture(nullptr);
  switch (v.sides.view) {
    case SideView::OneSide:
      canvas.Clear();
      drawSide(canvas, top);
      break;
    case SideView::SeeThrough:
      DrawOtherLayer(v, canvas, cache, PaneMode::Whole, true, drawSide);
      drawSide(canvas, top);
      break;
    case SideView::BothSides: {
      // The right pane first, so that it can be kept as it was drawn.
      DrawOtherLayer(v, canvas, cache, PaneMode::Right, false, drawSide);
      PaneSurface left(canvas);
      left.SetMode(PaneMode::Left);
      {
        const PaneClip clip(left);
        drawSide(left, top);
      }
      DrawDividerAndCaptions(canvas, top);
      break;
    }
  }
}

}  // namespace orvane
