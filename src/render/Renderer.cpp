#include "render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/DrawIndex.h"
#include "render/LabelLayout.h"
#include "render/MarkFigures.h"
#include "render/Paint.h"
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
void DrawPin(const Paint& p, const PinRecord& pin, float radius, bool labelled, Labels labels) {
  DrawingSurface& canvas = p.canvas;
  if (!PinShown(canvas, pin)) return;
  canvas.Circle(F(pin.X), F(pin.Y), radius, PaletteColour(pin.Colour));
  if (labelled && pin.Colour != p.v.settings.PinNailColour)
    Label(canvas, labels, pin.Part + "." + pin.Name);
}

// One nail: its diamond, from the top corner anticlockwise, ending at the top corner where
// the label goes while it is highlighted.
void DrawNail(const Paint& p, const NailRecord& nail, double d, bool labelled, Labels labels) {
  DrawingSurface& canvas = p.canvas;
  DrawNailFigure(canvas, NailFigureOf(nail, d), PaletteColour(nail.Colour));
  if (labelled && nail.Colour != p.v.settings.PinNailColour) Label(canvas, labels, nail.Nail);
}

void DrawPinsLabelled(const Paint& p, Labels labels) {
  const float radius = F(MarkSize(p.v));
  const std::vector<PinRecord>& pins = PaintPins(p);
  DrawLayerRecords(p, DrawLayer::Pins, false,
                   [&](size_t i) { DrawPin(p, pins[i], radius, true, labels); });
}

// Part names shown by the check box stand at their boxes as ever; the names of marked
// boxes go with the other labels.
void DrawPartsLabelled(const Paint& p, Labels labels) {
  const Viewer& v = p.v;
  DrawingSurface& canvas = p.canvas;
  const bool showNames = v.controls.chkShowPartName;
  const std::vector<PartBox>& parts = PaintParts(p);
  DrawLayerRecords(p, DrawLayer::Parts, showNames, [&](size_t i) {
    const PartBox& part = parts[i];
    // Drawn towards (X1, Y1) so that the name starts at that corner.
    DrawBoxFigure(canvas, BoxFigureOf(part), PaletteColour(part.Colour));
    if (part.Colour != v.settings.PartColour)
      Label(canvas, labels, part.Name);
    else if (showNames)
      canvas.Print(part.Name);
  });
}

void DrawNailsLabelled(const Paint& p, Labels labels) {
  const double d = F(MarkSize(p.v));
  const std::vector<NailRecord>& nails = PaintNails(p);
  DrawLayerRecords(p, DrawLayer::Nails, false,
                   [&](size_t i) { DrawNail(p, nails[i], d, true, labels); });
}

// A ring and a cross on the item the step keys brought to the middle, so that it stands
// out among the other marks.
void DrawStepRing(const Paint& p) {
  const Viewer& v = p.v;
  if (v.marks.StepRingItem < 0 || v.marks.StepRingTop != p.top) return;
  const auto index = static_cast<size_t>(v.marks.StepRingItem);
  double x = 0, y = 0, r = 3 * MarkSize(v);
  switch (v.marks.StepRingKind) {
    case StepKind::Pin: {
      const auto& pins = PaintPins(p);
      if (index >= pins.size()) return;
      x = pins[index].X, y = pins[index].Y;
      break;
    }
    case StepKind::Nail: {
      const auto& nails = PaintNails(p);
      if (index >= nails.size()) return;
      x = nails[index].X, y = nails[index].Y;
      break;
    }
    case StepKind::Part: {
      const auto& parts = PaintParts(p);
      if (index >= parts.size()) return;
      const PartBox& box = parts[index];
      x = (box.X1 + box.X2) / 2, y = (box.Y1 + box.Y2) / 2;
      r = std::max(r, 0.75 * (std::abs(box.X1 - box.X2) + std::abs(box.Y1 - box.Y2)));
      break;
    }
  }
  r = std::max(r, 150.0);  // ten pixels at least
  const Rgb white = kPalette[15];
  p.canvas.Circle(F(x), F(y), F(r), white);
  p.canvas.Line(F(x - 1.4 * r), F(y), F(x - 0.6 * r), F(y), white);
  p.canvas.Line(F(x + 0.6 * r), F(y), F(x + 1.4 * r), F(y), white);
  p.canvas.Line(F(x), F(y - 1.4 * r), F(x), F(y - 0.6 * r), white);
  p.canvas.Line(F(x), F(y + 0.6 * r), F(x), F(y + 1.4 * r), white);
}

// Whether a pin or nail carries a colour that a probe or find gives (the highlight colour
// or a term colour), rather than its normal colour or the placeholder's colour 0.
bool Marked(const ViewSettings& s, int16_t colour) {
  if (colour == s.PinNailColour) return false;
  return colour == s.PinNailHighlightColour ||
         std::find(s.TermColours.begin(), s.TermColours.end(), colour) != s.TermColours.end();
}

// The marks of the marked pins and nails once more (their labels stand already), over the
// part boxes and the other nails, so that nothing drawn later covers what a probe or find
// marked.
void DrawHighlightsOnTop(const Paint& p) {
  const float radius = F(MarkSize(p.v));
  const std::vector<PinRecord>& pins = PaintPins(p);
  VisitColoured(p, DrawLayer::Pins, [&](size_t i) {
    if (Marked(p.v.settings, pins[i].Colour)) DrawPin(p, pins[i], radius, false, nullptr);
  });
  const double d = F(MarkSize(p.v));
  const std::vector<NailRecord>& nails = PaintNails(p);
  VisitColoured(p, DrawLayer::Nails, [&](size_t i) {
    if (Marked(p.v.settings, nails[i].Colour)) DrawNail(p, nails[i], d, false, nullptr);
  });
}

// Everything of one side, onto the canvas or a pane of it: the outline; the pins, part
// boxes and nails; the labels of marked items; the marks again; the step ring; DrawOver;
// the ruler.
void DrawSideLayers(const Paint& p) {
  const Viewer& v = p.v;
  DrawOutline(v, p.canvas);
  // The labels of marked items are laid out together once every figure is drawn, so that
  // none stands on another.
  std::vector<WantedLabel> labels;
  DrawPinsLabelled(p, &labels);
  DrawPartsLabelled(p, &labels);
  DrawNailsLabelled(p, &labels);
  PrintLabels(p.canvas, labels);
  // The marks over the labels, so that a label moved aside never hides one.
  DrawHighlightsOnTop(p);
  DrawStepRing(p);
  if (v.DrawOver) v.DrawOver(v, p.canvas, p.top);
  DrawRuler(v, p.canvas);
}

}  // namespace

void PaintBoard(const Viewer& v, DrawingSurface& canvas, DrawingSurface& navigator,
                DrawCache& cache) {
  DrawSideViews(v, canvas, cache, [&](DrawingSurface& surface, bool top) {
    DrawSideLayers({v, surface, navigator, cache, top});
  });
  // The view box shows the shown side's pane.
  PaneSurface shown(canvas);
  shown.SetMode(ShownPaneMode(v.sides));
  DrawNavigator(v, shown, navigator);
}

void RedrawBoard(Viewer& v) {
  // The viewer's pane stands for its canvas, which both sides' panes are painted over.
  PaintBoard(v, v.sides.canvas.Target(), v.picNavigate, v.drawCache);
}

void DrawOutline(const Viewer& v, DrawingSurface& canvas) {
  const std::vector<OutlinePoint>& outline = v.board.Outline;
  // The polyline is drawn as stored: a closed outline repeats its first point.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    canvas.Line(F(outline[i].X), F(outline[i].Y), F(outline[i + 1].X), F(outline[i + 1].Y),
                kPureRed);
  }
}

void DrawOutline(Viewer& v) {
  DrawOutline(v, v.Picture1);
}

void DrawPins(Viewer& v) {
  DrawPinsLabelled({v, v.Picture1, v.picNavigate, v.drawCache, v.view.ShowTop}, nullptr);
}

void DrawParts(Viewer& v) {
  DrawPartsLabelled({v, v.Picture1, v.picNavigate, v.drawCache, v.view.ShowTop}, nullptr);
}

void DrawNails(Viewer& v) {
  DrawNailsLabelled({v, v.Picture1, v.picNavigate, v.drawCache, v.view.ShowTop}, nullptr);
}

}  // namespace orvane
