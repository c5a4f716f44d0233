#pragma once
// A drawing surface that paints through a QPainter onto any paint device (an SVG or PDF
// file, a printer, an image), so that the renderer can draw the view again unchanged.
// Lines, boxes, circles and text go to the painter as figures, not pixels. The surface
// is an area of the painter's coordinates, whose unit is one device pixel of the screen
// surface it stands for; figures wholly outside the area are left out and lines are cut
// at its edges, so that the file holds only what the screen shows.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "model/DrawingSurface.h"

namespace orvane {

// The colours of a picture: as on screen, or for paper: the background white, every light
// colour drawn dark in its own hue (white black, yellow olive), the dark ones as on screen.
enum class Colours { AsOnScreen, OnWhite };

// The colour a figure of this colour is drawn in.
Rgb InkColour(Rgb colour, Colours colours);

// An image as it is drawn: in OnWhite, pixels of the background colour turn white and
// the rest take their ink colour.
QImage ImageInColours(const QImage& image, Rgb background, Colours colours);

class PainterSurface : public DrawingSurface {
 public:
  // The area of painter's coordinates that the surface covers, its unit one pixel of a
  // screen surface with twipsPerUnit twips a pixel. Starts with a black background and
  // yellow text in "DejaVu Sans" bold 12 point, as the screen surface does. The painter
  // must stay active while the surface draws.
  PainterSurface(QPainter& painter, QRect area, double twipsPerUnit, Colours colours);

  void SetBackColour(Rgb colour) { back_ = colour; }
  void SetForeColour(Rgb colour) { fore_ = colour; }

  float Width() const override;
  float Height() const override;
  Rgb ForeColour() const override { return fore_; }
  void Clear() override;
  void SetBackgroundPicture(PictureRef picture) override;
  // A painter keeps no image to take: an empty picture.
  PictureRef Snapshot() override;
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Box(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Circle(float x, float y, float radius, Rgb colour) override;
  void Print(const std::string& text) override;
  void PaintPicture(const PictureRef& picture, float x, float y, float width, float height,
                    float srcX, float srcY, float srcWidth, float srcHeight) override;
  // The pixels of the screen surface it stands for. The dots of a call are one figure, each
  // run of them along a row one rectangle, so that a board of marks under a pixel stays a
  // small file.
  PixelGrid Pixels() const override;
  void Dots(const int32_t* pixels, size_t count, Rgb colour) override;
  void ClipColumns(float left, float right) override;
  void EndClip() override;
  void SetFaint(bool faint) override { faint_ = faint; }
  float CurrentX() const override { return x_; }
  void MoveTo(float x, float y) override { x_ = x, y_ = y; }
  float TextWidth(const std::string& text) const override;
  float TextHeight() const override;
  float CurrentY() const override { return y_; }

 private:
  // The colour a figure given colour is drawn in: its ink, at low contrast against the
  // paper while faint.
  Rgb Shown(Rgb colour) const;
  void SetPen(Rgb colour);
  // Draws the segment in area units, cut at the area's edges.
  void Segment(double ax, double ay, double bx, double by);
  // Draws part of image into target (area units), cut at the area's edges.
  void DrawImage(const QImage& image, const QRectF& target);

  QPainter& painter_;
  QRect area_;
  double twipsPerUnit_;
  double unitsPerTwip_;
  Colours colours_;
  Rgb back_{0, 0, 0};
  Rgb fore_{255, 255, 0};
  QFont font_;
  int fontAscent_ = 0;
  std::shared_ptr<const Picture> background_;
  // The columns drawn on, in area units: the area's, or the clip's.
  double left_ = 0;
  double right_;
  bool clipped_ = false;
  bool faint_ = false;
  float x_ = 0;
  float y_ = 0;
};

}  // namespace orvane
