#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/DrawIndex.h"
#include "render/LabelLayout.h"
#include "render/MarkFigures.h"
#include "render/Palette.h"
#include "render/Ruler.h"
#include "render/SidePanes.h"

namespace orvane {
namespace {

// Where the labels of marked items go: printed at once (nullptr), or gathered for the
// layout that keeps them apart.
using Labels = std::vector<WantedLabel>*;

void Label(DrawingSurface& canvas, Labels labels, std::string text) {
  if (labels)
    labels->push_back({canvas.CurrentX(), canvas.CurrentY(), std::move(text)});
  else
    canvas.Print(text);
}

// One pin: its circle, and with labelled its label while it is highlighted. Only pins whose centre
// lies strictly inside the canvas; the far edges are compared in single precision, as the canvas
// measures itself.
void DrawPin(Viewer& v, const PinRecord& pin, float radius, bool labelled, Labels labels) {
  DrawingSurface& canvas = v.Picture1;
  if (!PinShown(canvas, pin)) return;
  canvas.Circle(F(pin.X), F(pin.Y), radius, PaletteColour(pin.Colour));
  if (labelled && pin.Colour != v.PinNailColour) Label(canvas, labels, pin.Part + "." + pin.Name);
}

// One nail: its diamond, from the top corner anticlockwise, ending at the top corner where
// the label goes while it is highlighted.
void DrawNail(Viewer& v, const NailRecord& nail, double d, bool labelled, Labels labels) {
  DrawingSurface& canvas = v.Picture1;
  DrawNailFigure(canvas, NailFigureOf(nail, d), PaletteColour(nail.Colour));
  if (labelled && nail.Colour != v.PinNailColour) Label(canvas, labels, nail.Nail);
}

void DrawPinsLabelled(Viewer& v, Labels labels) {
  const float radius = F(MarkSize(v));
  const std::vector<PinRecord>& pins = ShownPins(v);
  DrawLayerRecords(v, DrawLayer::Pins, false,
                   [&](size_t i) { DrawPin(v, pins[i], radius, true, labels); });
}

// Part names shown by the check box stand at their boxes as ever; the names of marked
// boxes go with the other labels.
void DrawPartsLabelled(Viewer& v, Labels labels) {
  DrawingSurface& canvas = v.Picture1;
  const bool showNames = v.shell.ShowPartNames();
  const std::vector<PartBox>& parts = ShownParts(v);
  DrawLayerRecords(v, DrawLayer::Parts, showNames, [&](size_t i) {
    const PartBox& part = parts[i];
    // Drawn towards (X1, Y1) so that the name starts at that corner.
    DrawBoxFigure(canvas, BoxFigureOf(part), PaletteColour(part.Colour));
    if (part.Colour != v.PartColour)
      Label(canvas, labels, part.Name);
    else if (showNames)
      canvas.Print(part.Name);
  });
}

void DrawNailsLabelled(Viewer& v, Labels labels) {
  const double d = F(MarkSize(v));
  const std::vector<NailRecord>& nails = ShownNails(v);
  DrawLayerRecords(v, DrawLayer::Nails, false,
                   [&](size_t i) { DrawNail(v, nails[i], d, true, labels); });
}

// A ring and a cross on the item the step keys brought to the middle, so that it stands
// out among the other marks.
void DrawStepRing(Viewer& v) {
  if (v.StepRingItem < 0 || v.StepRingTop != v.ShowTop) return;
  const Board& b = v.board;
  const auto index = static_cast<size_t>(v.StepRingItem);
  double x = 0, y = 0, r = 3 * MarkSize(v);
  switch (v.StepRingKind) {
    case StepKind::Pin: {
      const auto& pins = ShownPins(v);
      if (index >= pins.size()) return;
      x = pins[index].X, y = pins[index].Y;
      break;
    }
    case StepKind::Nail: {
      const auto& nails = ShownNails(v);
      if (index >= nails.size()) return;
      x = nails[index].X, y = nails[index].Y;
      break;
    }
    case StepKind::Part: {
      const auto& parts = ShownParts(v);
      if (index >= parts.size()) return;
      const PartBox& box = parts[index];
      x = (box.X1 + box.X2) / 2, y = (box.Y1 + box.Y2) / 2;
      r = std::max(r, 0.75 * (std::abs(box.X1 - box.X2) + std::abs(box.Y1 - box.Y2)));
      break;
    }
  }
  (void)b;
  r = std::max(r, 150.0);  // ten pixels at least
  const Rgb white = kPalette[15];
  v.Picture1.Circle(F(x), F(y), F(r), white);
  v.Picture1.Line(F(x - 1.4 * r), F(y), F(x - 0.6 * r), F(y), white);
  v.Picture1.Line(F(x + 0.6 * r), F(y), F(x + 1.4 * r), F(y), white);
  v.Picture1.Line(F(x), F(y - 1.4 * r), F(x), F(y - 0.6 * r), white);
  v.Picture1.Line(F(x), F(y + 0.6 * r), F(x), F(y + 1.4 * r), white);
}

// Whether a pin or nail carries a colour that a probe or find gives (the highlight colour
// or a term colour), rather than its normal colour or the placeholder's colour 0.
bool Marked(const Viewer& v, int16_t colour) {
  if (colour == v.PinNailColour) return false;
  return colour == v.PinNailHighlightColour ||
         std::find(v.TermColours.begin(), v.TermColours.end(), colour) != v.TermColours.end();
}

// The marks of the marked pins and nails once more (their labels stand already), over the
// part boxes and the other nails, so that nothing drawn later covers what a probe or find
// marked.
void DrawHighlightsOnTop(Viewer& v) {
  const float radius = F(MarkSize(v));
  const std::vector<PinRecord>& pins = ShownPins(v);
  VisitColoured(v, DrawLayer::Pins, [&](size_t i) {
    if (Marked(v, pins[i].Colour)) DrawPin(v, pins[i], radius, false, nullptr);
  });
  const double d = F(MarkSize(v));
  const std::vector<NailRecord>& nails = ShownNails(v);
  VisitColoured(v, DrawLayer::Nails, [&](size_t i) {
    if (Marked(v, nails[i].Colour)) DrawNail(v, nails[i], d, false, nullptr);
  });
}

// Everything of the side the side flag names, onto the canvas or pane as it stands.
void DrawSideLayers(Viewer& v) {
  DrawOutline(v);
  // The labels of marked items are laid out together once every figure is drawn, so that
  // none stands on another.
  std::vector<WantedLabel> labels;
  DrawPinsLabelled(v, &labels);
  DrawPartsLabelled(v, &labels);
  DrawNailsLabelled(v, &labels);
  PrintLabels(v.Picture1, labels);
  // The marks over the labels, so that a label moved aside never hides one.
  DrawHighlightsOnTop(v);
  DrawStepRing(v);
  if (v.DrawOver) v.DrawOver(v);
  DrawRuler(v);
}

}  // namespace

void RedrawBoard(Viewer& v) {
  // A redraw run from a gesture in the other side's pane draws both panes as they stand.
  const SideScope keep(v);
  ShowShownSide(v);
  // Clears the canvas (a zoom box leaves the board as it looked at the press as the
  // background picture), then draws.
  DrawSideViews(v, [&v] { DrawSideLayers(v); });
  DrawNavigator(v);
}

void DrawOutline(Viewer& v) {
  const std::vector<OutlinePoint>& outline = v.board.Outline;
  // The polyline is drawn as stored: a closed outline repeats its first point.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    v.Picture1.Line(F(outline[i].X), F(outline[i].Y), F(outline[i + 1].X), F(outline[i + 1].Y),
                    kPureRed);
  }
}

void DrawPins(Viewer& v) {
  DrawPinsLabelled(v, nullptr);
}

void DrawParts(Viewer& v) {
  DrawPartsLabelled(v, nullptr);
}

void DrawNails(Viewer& v) {
  DrawNailsLabelled(v, nullptr);
}

}  // namespace orvane
