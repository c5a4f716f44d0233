#include "render/SidePanes.h"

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

void DrawSideViews(Viewer& v, const std::function<void()>& drawSide) {
  const SideScope keep(v);
  ShowShownSide(v);
  switch (v.sides.view) {
    case SideView::OneSide: drawSide(); break;
    case SideView::SeeThrough:
      ShowOtherSide(v, PaneMode::Whole, true);
      drawSide();
      ShowShownSide(v);
      drawSide();
      break;
    case SideView::BothSides:
      drawSide();
      ShowOtherSide(v, PaneMode::Right, false);
      drawSide();
      ShowShownSide(v);
      DrawDividerAndCaptions(v);
      break;
  }
}

}  // namespace orvane
