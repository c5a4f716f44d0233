#include "render/Renderer.h"

#include <string>
#include <vector>

#include "render/Palette.h"

namespace orvane {
namespace {

// The canvas takes single-precision twips; the model holds doubles.
float F(double value) {
  return static_cast<float>(value);
}

// The size of a pin or nail mark, divided in double precision.
double MarkSize(const Viewer& v) {
  return static_cast<double>(v.BoardScale) / static_cast<double>(v.MarkSizeDivisor);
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
  DrawingSurface& canvas = v.Picture1;
  const float width = canvas.Width();
  const float height = canvas.Height();
  const float radius = F(MarkSize(v));
  for (const PinRecord& pin : v.ShowTop ? v.board.TopPins : v.board.BottomPins) {
    // Only pins whose centre lies strictly inside the canvas; the far edges are compared
    // in single precision, as the canvas measures itself.
    if (!(pin.X > 0 && pin.Y > 0 && F(pin.X) < width && F(pin.Y) < height)) continue;
    canvas.Circle(F(pin.X), F(pin.Y), radius, PaletteColour(pin.Colour));
    if (pin.Colour != v.PinNailColour) canvas.Print(pin.Part + "." + pin.Name);
  }
}

void DrawParts(Viewer& v) {
  DrawingSurface& canvas = v.Picture1;
  const bool showNames = v.shell.ShowPartNames();
  for (const PartBox& part : v.ShowTop ? v.board.TopParts : v.board.BottomParts) {
    // Drawn towards (X1, Y1) so that the name starts at that corner.
    canvas.Box(F(part.X2), F(part.Y2), F(part.X1), F(part.Y1), PaletteColour(part.Colour));
    if (part.Colour != v.PartColour || showNames) canvas.Print(part.Name);
  }
}

void DrawNails(Viewer& v) {
  DrawingSurface& canvas = v.Picture1;
  const double d = F(MarkSize(v));
  for (const NailRecord& nail : v.ShowTop ? v.board.TopNails : v.board.BottomNails) {
    const Rgb colour = PaletteColour(nail.Colour);
    const double x = nail.X, y = nail.Y;
    // From the top corner anticlockwise, ending at the top corner where the label goes.
    canvas.Diamond(F(x), F(y), F(x - d), F(y - d), F(x + d), F(y + d), colour);
    if (nail.Colour != v.PinNailColour) canvas.Print(nail.Nail);
  }
}

}  // namespace orvane
