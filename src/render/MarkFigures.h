#pragma once
// The figure each record is drawn as, in the canvas's single precision: shared by the
// plain redraw and the draw index, so that both draw a record the same.

#include "model/DrawingSurface.h"
#include "model/Records.h"

namespace orvane {

// The canvas takes single-precision twips; the model holds doubles.
inline float F(double value) {
  return static_cast<float>(value);
}

// Whether a pin is drawn: its centre strictly inside the canvas, the far edges compared in
// single precision, as the canvas of that width and height (twips) measures itself.
inline bool PinShown(float width, float height, const PinRecord& pin) {
  return pin.X > 0 && pin.Y > 0 && F(pin.X) < width && F(pin.Y) < height;
}
inline bool PinShown(const DrawingSurface& canvas, const PinRecord& pin) {
  return PinShown(canvas.Width(), canvas.Height(), pin);
}

// A nail's diamond: corners d from its centre.
struct NailFigure {
  float x, y, left, top, right, bottom;
};
inline NailFigure NailFigureOf(const NailRecord& nail, double d) {
  const double x = nail.X, y = nail.Y;
  return {F(x), F(y), F(x - d), F(y - d), F(x + d), F(y + d)};
}
inline void DrawNailFigure(DrawingSurface& canvas, const NailFigure& n, Rgb colour) {
  canvas.Diamond(n.x, n.y, n.left, n.top, n.right, n.bottom, colour);
}

// A part box, drawn towards (X1, Y1) so that the name starts at that corner.
struct BoxFigure {
  float x2, y2, x1, y1;
};
inline BoxFigure BoxFigureOf(const PartBox& part) {
  return {F(part.X2), F(part.Y2), F(part.X1), F(part.Y1)};
}
inline void DrawBoxFigure(DrawingSurface& canvas, const BoxFigure& b, Rgb colour) {
  canvas.Box(b.x2, b.y2, b.x1, b.y1, colour);
}

}  // namespace orvane
