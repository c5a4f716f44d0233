#include "render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/DrawIndex.h"
#include "render/MarkFigures.h"
#include "render/Palette.h"

namespace orvane {
namespace {

// One pin: its circle, and with labelled its label while it is highlighted. Only pins whose centre
// lies strictly inside the canvas; the far edges are compared in single precision, as the canvas
// measures itself.
void DrawPin(Viewer& v, const PinRecord& pin, float radius, bool labelled) {
  DrawingSurface& canvas = v.Picture1;
  if (!PinShown(canvas, pin)) return;
  canvas.Circle(F(pin.X), F(pin.Y), radius, PaletteColour(pin.Colour));
  if (labelled && pin.Colour != v.PinNailColour) canvas.Print(pin.Part + "." + pin.Name);
}

// One nail: its diamond, from the top corner anticlockwise, ending at the top corner where
// the label goes while it is highlighted.
void DrawNail(Viewer& v, const NailRecord& nail, double d, bool labelled) {
  DrawingSurface& canvas = v.Picture1;
  DrawNailFigure(canvas, NailFigureOf(nail, d), PaletteColour(nail.Colour));
  if (labelled && nail.Colour != v.PinNailColour) canvas.Print(nail.Nail);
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
    if (Marked(v, pins[i].Colour)) DrawPin(v, pins[i], radius, false);
  });
  const double d = F(MarkSize(v));
  const std::vector<NailRecord>& nails = ShownNails(v);
  VisitColoured(v, DrawLayer::Nails, [&](size_t i) {
    if (Marked(v, nails[i].Colour)) DrawNail(v, nails[i], d, false);
  });
}

}  // namespace

void RedrawBoard(Viewer& v) {
  // A zoom box leaves the board as it looked at the press as the background picture.
  v.Picture1.SetBackgroundPicture(nullptr);
  v.Picture1.Clear();
  DrawOutline(v);
  DrawPins(v);
  DrawParts(v);
  DrawNails(v);
  DrawHighlightsOnTop(v);
  if (v.DrawOver) v.DrawOver(v);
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
  const float radius = F(MarkSize(v));
  const std::vector<PinRecord>& pins = ShownPins(v);
  DrawLayerRecords(v, DrawLayer::Pins, false, [&](size_t i) { DrawPin(v, pins[i], radius, true); });
}

void DrawParts(Viewer& v) {
  DrawingSurface& canvas = v.Picture1;
  const bool showNames = v.shell.ShowPartNames();
  const std::vector<PartBox>& parts = ShownParts(v);
  DrawLayerRecords(v, DrawLayer::Parts, showNames, [&](size_t i) {
    const PartBox& part = parts[i];
    DrawBoxFigure(canvas, BoxFigureOf(part), PaletteColour(part.Colour));
    if (part.Colour != v.PartColour || showNames) canvas.Print(part.Name);
  });
}

void DrawNails(Viewer& v) {
  const double d = F(MarkSize(v));
  const std::vector<NailRecord>& nails = ShownNails(v);
  DrawLayerRecords(v, DrawLayer::Nails, false, [&](size_t i) { DrawNail(v, nails[i], d, true); });
}

}  // namespace orvane
