#pragma once
// What the board canvas and the navigator offer the renderer: a retained image measured
// in twips (1440 per inch) from its top-left corner, X right, Y down.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The pixels a surface is made of, or stands for: pixelsPerTwip (0 when it has none) and
// how many columns and rows. Pixel (column, row) covers [column, column + 1) x [row, row + 1)
// of twips times pixelsPerTwip.
struct PixelGrid {
  double pixelsPerTwip = 0;
  int columns = 0;
  int rows = 0;
  // How Dots numbers pixel (column, row): origin + row * stride + step * column. A surface
  // numbers its own pixels row by row (origin 0, stride 0 for columns, step 1); a pane of
  // one numbers its pixels as the surface does, so that dots pass through it unchanged.
  int32_t origin = 0;
  int32_t stride = 0;
  int32_t step = 1;
  int32_t RowStride() const { return stride != 0 ? stride : columns; }
  int32_t Index(int column, int row) const { return origin + row * RowStride() + step * column; }
};

// A picture taken from or painted onto a surface. Each surface kind has its own.
class Picture {
 public:
  virtual ~Picture() = default;
};
using PictureRef = std::shared_ptr<const Picture>;

// A colour at low contrast against a background: three eighths of the way from the
// background to it, seen, and never taken for a mark drawn at full contrast.
constexpr Rgb FaintColour(Rgb colour, Rgb background) {
  const auto towards = [](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(from + (to - from) * 3 / 8);
  };
  return {towards(background.r, colour.r), towards(background.g, colour.g),
          towards(background.b, colour.b)};
}

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Outer size of the area in twips.
  virtual float Width() const = 0;
  virtual float Height() const = 0;

  // The colour of text and of figures drawn without a colour of their own.
  virtual Rgb ForeColour() const = 0;

  // Erases the image to the background picture, or to the background colour when there
  // is none, and moves the current position to the top-left corner.
  virtual void Clear() = 0;

  // The picture that Clear restores; nullptr removes it.
  virtual void SetBackgroundPicture(PictureRef picture) = 0;

  // The retained image as it is now.
  virtual PictureRef Snapshot() = 0;

  // Whether a snapshot made into the background picture brings the image back exactly,
  // so that a drawing may be kept as a picture and shown again.
  virtual bool KeepsPictures() const { return false; }

  // A solid line one pixel wide; the current position moves to (x2, y2).
  virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;

  // The outline of a nail's mark: the four lines (x, top) to (left, y) to (x, bottom) to
  // (right, y) and back to (x, top), in that order; the current position ends at
  // (x, top). A surface may draw it faster, with the same pixels.
  virtual void Diamond(float x, float y, float left, float top, float right, float bottom,
                       Rgb colour) {
    Line(x, top, left, y, colour);
    Line(left, y, x, bottom, colour);
    Line(x, bottom, right, y, colour);
    Line(right, y, x, top, colour);
  }

  // The unfilled outline of the rectangle with these opposite corners; the current
  // position moves to (x2, y2).
  virtual void Box(float x1, float y1, float x2, float y2, Rgb colour) = 0;

  // An unfilled circle; the current position moves to (x, y).
  virtual void Circle(float x, float y, float radius, Rgb colour) = 0;

  // Draws text (UTF-8) in the area's font and fore colour, its top-left corner at the
  // current position, with no background fill.
  virtual void Print(const std::string& text) = 0;

  // Copies the source rectangle of a picture (in the picture's own twips) to the
  // destination rectangle. A negative source width copies it mirrored left to right.
  virtual void PaintPicture(const PictureRef& picture, float x, float y, float width, float height,
                            float srcX, float srcY, float srcWidth, float srcHeight) = 0;

  // The surface's pixels. A surface that has them draws a mark under a pixel as the pixels
  // MarkPixels.h gives for it, and Dots as those pixels.
  virtual PixelGrid Pixels() const { return {}; }

  // Sets each of the pixels (numbered as Pixels says, each on the surface, no two alike) to
  // the colour, as marks under a pixel do. Called only on a surface with pixels. The
  // current position stays.
  virtual void Dots(const int32_t* /*pixels*/, size_t /*count*/, Rgb /*colour*/) {}

  // Keeps what is drawn from now on inside the columns from left to right (twips), as one
  // pane of a surface split in two, until EndClip. Clear still erases the whole surface.
  virtual void ClipColumns(float left, float right) = 0;
  virtual void EndClip() = 0;

  // Draws what follows at low contrast (true) until told otherwise: the other side seen
  // through. Each colour is drawn as FaintColour makes it of the colour the surface would
  // draw and its background, so that a surface for paper dims towards white.
  virtual void SetFaint(bool faint) = 0;

  virtual float CurrentX() const = 0;
  virtual float CurrentY() const = 0;

  // Moves the current position to (x, y) without drawing.
  virtual void MoveTo(float x, float y) = 0;

  // The size of text as Print draws it, in twips; a surface that does not measure gives a
  // generous estimate for the labels' font.
  virtual float TextWidth(const std::string& text) const {
    return 150.0f * static_cast<float>(text.size());
  }
  virtual float TextHeight() const { return 300.0f; }
};

}  // namespace orvane
