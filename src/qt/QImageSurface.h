#pragma once
// The drawing surface of the canvas and navigator: a QImage in device pixels, addressed
// in twips (1440 per inch). Lines, boxes and circles are rasterised straight into the
// image, clipped to it, so that a board of many thousands of marks redraws in a few
// milliseconds; text and pictures go through QPainter. The widget that shows the surface
// only copies Image() in its paint event.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <vector>

#include "model/DrawingSurface.h"

namespace orvane {

// A picture of a QImageSurface: a copy of its image, in the same pixels per twip.
class QImagePicture : public Picture {
 public:
  explicit QImagePicture(QImage image) : image_(std::move(image)) {}
  const QImage& Image() const { return image_; }

  // An RGB32 image of at most four colours, two bits a pixel: each byte four pixels, the
  // first in its lowest bits, each row from a new byte. Codes are empty for an image of
  // more colours.
  struct Packed {
    std::vector<std::array<uint32_t, 4>> quads;  // of each of the 256 bytes, its pixels
    std::vector<uint8_t> codes;
    size_t rowBytes = 0;
  };
  // Found at the first ask: a kept layer of a few colours is shown again by writing each
  // row from these, reading an eighth of the bytes a copy of the image would.
  const Packed& PackedPixels() const;

  // The pixels of an RGB32 image that differ from the background, row by row, each as its
  // column and its colour; none when they are too many to be worth it.
  struct Sparse {
    std::vector<size_t> rowStart;  // of each row, its first pixel; one more at the end
    std::vector<int32_t> columns;
    std::vector<uint32_t> colours;
  };
  // Found at the first ask for that background, so that erasing to a picture of figures
  // scattered over the background fills the image and sets those pixels alone.
  const Sparse& SparseOver(uint32_t background) const;

 private:
  QImage image_;
  mutable Packed packed_;
  mutable bool packedKnown_ = false;
  mutable Sparse sparse_;
  mutable uint32_t sparseBackground_ = 0;
  mutable bool sparseKnown_ = false;
};

class QImageSurface : public DrawingSurface {
 public:
  // A surface of size device pixels. dpi: device pixels per inch (the screen's logical
  // DPI times its device pixel ratio), so 15 twips make a pixel at 96. Starts cleared to
  // black, with yellow text in "DejaVu Sans" bold 12 point.
  explicit QImageSurface(QSize size = {}, double dpi = 96);
  ~QImageSurface() override;
  QImageSurface(const QImageSurface&) = delete;
  QImageSurface& operator=(const QImageSurface&) = delete;

  // Changes the size in device pixels. What was drawn stays where it was; any new area
  // is filled with the background colour. Nothing is redrawn.
  void Resize(QSize size);
  QSize PixelSize() const { return image_.size(); }
  double TwipsPerPixel() const { return twipsPerPixel_; }

  // Colours and font of the area. The font's point size is taken at this surface's DPI.
  void SetBackColour(Rgb colour) { back_ = colour; }
  Rgb BackColour() const { return back_; }
  void SetForeColour(Rgb colour) { fore_ = colour; }
  void SetFont(const QFont& font);

  // The retained image, for the widget's paint event to draw. Keep no copy of it: the
  // surface goes on writing into this same buffer.
  const QImage& Image() const { return image_; }

  float Width() const override;
  float Height() const override;
  Rgb ForeColour() const override { return fore_; }
  void Clear() override;
  // Setting a picture also shows it at once, as a picture area does when its picture is
  // assigned; removing it leaves the image as it is.
  void SetBackgroundPicture(PictureRef picture) override;
  PictureRef Snapshot() override;
  bool KeepsPictures() const override { return true; }
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Diamond(float x, float y, float left, float top, float right, float bottom,
               Rgb colour) override;
  void Box(float x1, float y1, float x2, float y2, Rgb colour) override;
  void Circle(float x, float y, float radius, Rgb colour) override;
  void Print(const std::string& text) override;
  void PaintPicture(const PictureRef& picture, float x, float y, float width, float height,
                    float srcX, float srcY, float srcWidth, float srcHeight) override;
  PixelGrid Pixels() const override;
  void Dots(const int32_t* pixels, size_t count, Rgb colour) override;
  // Figures are cut at the columns' edges, text and pictures clipped by the painter.
  void ClipColumns(float left, float right) override;
  void EndClip() override;
  void SetFaint(bool faint) override { faint_ = faint; }
  float CurrentX() const override { return x_; }
  void MoveTo(float x, float y) override { x_ = x, y_ = y; }
  float TextWidth(const std::string& text) const override;
  float TextHeight() const override;
  float CurrentY() const override { return y_; }

 private:
  void BeginPainting();
  void EndPainting();
  void EraseTo(const QImagePicture* picture);
  void ErasePacked(const QImagePicture::Packed& packed);
  void LinePixels(double ax, double ay, double bx, double by, uint32_t argb);
  void SegmentPixels(int x0, int y0, int x1, int y1, uint32_t argb);
  void CirclePixels(int cx, int cy, int radius, uint32_t argb);
  void PutPixel(int x, int y, uint32_t argb) {
    reinterpret_cast<uint32_t*>(bits_ + static_cast<ptrdiff_t>(y) * stride_)[x] = argb;
  }
  // Whether a pixel is on the image and inside the columns drawn on.
  bool Inside(int x, int y) const {
    return static_cast<unsigned>(x - left_) < static_cast<unsigned>(right_ - left_) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(image_.height());
  }

  double twipsPerPixel_;
  double pixelsPerTwip_;
  double dpi_;
  QImage image_;
  QPainter painter_;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  // The pixel of a colour in the image's format.
  static uint32_t Argb(Rgb c) {
    return 0xff000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  }
  // The pixels an image of the colour shows, at low contrast while faint.
  uint32_t Ink(Rgb colour) const { return Argb(faint_ ? FaintColour(colour, back_) : colour); }

  // The columns drawn on, [left_, right_): the image's width, or the clip's.
  int left_ = 0;
  int right_ = 0;
  double height_ = 0;  // of the image, in pixels
  bool faint_ = false;
  Rgb back_{0, 0, 0};
  Rgb fore_{255, 255, 0};
  QFont font_;
  int fontAscent_ = 0;
  int fontHeight_ = 0;
  int fontMaxWidth_ = 0;
  std::shared_ptr<const QImagePicture> background_;
  float x_ = 0;
  float y_ = 0;
};

}  // namespace orvane
