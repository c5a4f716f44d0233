#include "render/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/Palette.h"
#include "render/Ruler.h"

namespace orvane {
namespace {

// The canvas takes single-precision twips; the model holds doubles.
float F(double value) {
  return static_cast<float>(value);
}

// One pin: its circle, and with labelled its label while it is highlighted. Only pins whose centre
// lies strictly inside the canvas; the far edges are compared in single precision, as the canvas
// measures itself.
void DrawPin(Viewer& v, const PinRecord& pin, float radius, bool labelled) {
  DrawingSurface& canvas = v.Picture1;
  if (!(pin.X > 0 && pin.Y > 0 && F(pin.X) < canvas.Width() && F(pin.Y) < canvas.Height())) return;
  canvas.Circle(F(pin.X), F(pin.Y), radius, PaletteColour(pin.Colour));
  if (labelled && pin.Colour != v.PinNailColour) canvas.Print(pin.Part + "." + pin.Name);
}

// One nail: its diamond, from the top corner anticlockwise, ending at the top corner where
// the label goes while it is highlighted.
void DrawNail(Viewer& v, const NailRecord& nail, double d, bool labelled) {
  DrawingSurface& canvas = v.Picture1;
  const Rgb colour = PaletteColour(nail.Colour);
  const double x = nail.X, y = nail.Y;
  canvas.Diamond(F(x), F(y), F(x - d), F(y - d), F(x + d), F(y + d), colour);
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
  for (const PinRecord& pin : ShownPins(v))
    if (Marked(v, pin.Colour)) DrawPin(v, pin, radius, false);
  const double d = F(MarkSize(v));
  for (const NailRecord& nail : ShownNails(v))
    if (Marked(v, nail.Colour)) DrawNail(v, nail, d, false);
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
  DrawRuler(v);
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
  for (const PinRecord& pin : ShownPins(v)) DrawPin(v, pin, radius, true);
}

void DrawParts(Viewer& v) {
  DrawingSurface& canvas = v.Picture1;
  const bool showNames = v.shell.ShowPartNames();
  for (const PartBox& part : ShownParts(v)) {
    // Drawn towards (X1, Y1) so that the name starts at that corner.
    canvas.Box(F(part.X2), F(part.Y2), F(part.X1), F(part.Y1), PaletteColour(part.Colour));
    if (part.Colour != v.PartColour || showNames) canvas.Print(part.Name);
  }
}

void DrawNails(Viewer& v) {
  const double d = F(MarkSize(v));
  for (const NailRecord& nail : ShownNails(v)) DrawNail(v, nail, d, true);
}

}  // namespace orvane
