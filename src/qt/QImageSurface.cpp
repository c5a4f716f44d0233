#include "qt/QImageSurface.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qt/PixelGeometry.h"

namespace orvane {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kPointsPerInch = 72;
// Circles wider than this many pixels are left to QPainter, whose cost does not grow
// with the radius.
constexpr int kLargestRasterRadius = 1 << 14;

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

bool Finite(double a, double b, double c, double d) {
  return std::isfinite(a + b + c + d);
}

// floor for a value known to lie well within int range, without a library call.
int FloorToInt(double value) {
  const int truncated = static_cast<int>(value);
  return truncated - (value < truncated);
}

}  // namespace

QImageSurface::QImageSurface(QSize size, double dpi)
    : twipsPerPixel_(kTwipsPerInch / dpi), pixelsPerTwip_(dpi / kTwipsPerInch), dpi_(dpi) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPointSize(12);
  SetFont(font);
  image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(ToQColor(back_));
  BeginPainting();
}

QImageSurface::~QImageSurface() {
  EndPainting();
}

void QImageSurface::BeginPainting() {
  left_ = 0;
  right_ = image_.width();
  height_ = image_.height();
  if (image_.isNull()) return;
  const int dotsPerMeter = static_cast<int>(std::lround(dpi_ / 0.0254));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  painter_.begin(&image_);
  painter_.setFont(font_);
  // Written after begin: the painter keeps drawing into this same buffer.
  bits_ = image_.bits();
  stride_ = image_.bytesPerLine();
}

void QImageSurface::EndPainting() {
  if (painter_.isActive()) painter_.end();
  bits_ = nullptr;
}

void QImageSurface::Resize(QSize size) {
  if (size == image_.size()) return;
  EndPainting();
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(ToQColor(back_));
  const int rows = std::min(size.height(), image_.height());
  const int bytes = std::min(size.width(), image_.width()) * 4;
  for (int y = 0; y < rows && bytes > 0; ++y)
    std::memcpy(resized.scanLine(y), image_.constScanLine(y), static_cast<size_t>(bytes));
  image_ = std::move(resized);
  BeginPainting();
}

void QImageSurface::SetFont(const QFont& font) {
  font_ = font;
  // Light hinting, as fontconfig sets it on Linux, named here so that Windows draws the
  // same pixels.
  font_.setHintingPreference(QFont::PreferVerticalHinting);
  if (font.pointSizeF() > 0)
    font_.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * dpi_ / kPointsPerInch)));
  const QFontMetrics metrics(font_);
  fontAscent_ = metrics.ascent();
  fontHeight_ = metrics.height();
  fontMaxWidth_ = metrics.maxWidth();
  if (painter_.isActive()) painter_.setFont(font_);
}

float QImageSurface::Width() const {
  return static_cast<float>(image_.width() * twipsPerPixel_);
}
float QImageSurface::Height() const {
  return static_cast<float>(image_.height() * twipsPerPixel_);
}

namespace {

// The codes of one row of at most four colours, the palette grown as they are met; false
// at a fifth colour.
bool PackRow(const uint32_t* row, int width, std::vector<uint32_t>& palette, uint8_t* codes) {
  unsigned code = 0;
  for (int x = 0; x < width; ++x) {
    if (x == 0 || row[x] != row[x - 1]) {  // most pixels are their left neighbour's colour
      code = static_cast<unsigned>(std::find(palette.begin(), palette.end(), row[x]) -
                                   palette.begin());
      if (code == 4) return false;
      if (code == palette.size()) palette.push_back(row[x]);
    }
    codes[x / 4] = static_cast<uint8_t>(codes[x / 4] | code << (x % 4 * 2));
  }
  return true;
}

}  // namespace

const QImagePicture::Packed& QImagePicture::PackedPixels() const {
  if (packedKnown_) return packed_;
  packedKnown_ = true;
  if (image_.format() != QImage::Format_RGB32 || image_.isNull()) return packed_;
  const int width = image_.width();
  packed_.rowBytes = (static_cast<size_t>(width) + 3) / 4;
  packed_.codes.assign(packed_.rowBytes * static_cast<size_t>(image_.height()), 0);
  std::vector<uint32_t> palette;
  for (int y = 0; y < image_.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
    if (!PackRow(row, width, palette, packed_.codes.data() + packed_.rowBytes * y))
      return packed_ = {}, packed_;
  }
  palette.resize(4, palette.front());
  packed_.quads.resize(256);
  for (unsigned byte = 0; byte < 256; ++byte)
    for (unsigned k = 0; k < 4; ++k) packed_.quads[byte][k] = palette[byte >> (k * 2) & 3];
  return packed_;
}

const QImagePicture::Sparse& QImagePicture::SparseOver(uint32_t background) const {
  if (sparseKnown_ && sparseBackground_ == background) return sparse_;
  sparseKnown_ = true, sparseBackground_ = background;
  sparse_ = {};
  if (image_.format() != QImage::Format_RGB32) return sparse_;
  // Beyond this share of the pixels a copy of the whole image is as quick, or sooner the
  // image's few colours written from their codes.
  const size_t most = static_cast<size_t>(image_.width()) * static_cast<size_t>(image_.height()) /
                      (PackedPixels().codes.empty() ? 4 : 8);
  for (int y = 0; y < image_.height(); ++y) {
    sparse_.rowStart.push_back(sparse_.columns.size());
    const auto* row = reinterpret_cast<const uint32_t*>(image_.constScanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      if (row[x] == background) continue;
      if (sparse_.columns.size() == most) return sparse_ = {}, sparse_;
      sparse_.columns.push_back(x);
      sparse_.colours.push_back(row[x]);
    }
  }
  sparse_.rowStart.push_back(sparse_.columns.size());
  return sparse_;
}

void QImageSurface::EraseTo(const QImagePicture* picture) {
  if (image_.isNull()) return;
  const QImage* source = picture != nullptr ? &picture->Image() : nullptr;
  if (source != nullptr && source->size() == image_.size() && source->format() == image_.format() &&
      source->bytesPerLine() == stride_) {
    const uint32_t back = Argb(back_);
    const QImagePicture::Sparse& sparse = picture->SparseOver(back);
    if (sparse.rowStart.empty() && !picture->PackedPixels().codes.empty()) {
      ErasePacked(picture->PackedPixels());
      return;
    }
    if (sparse.rowStart.empty()) {
      std::memcpy(bits_, source->constBits(), static_cast<size_t>(source->sizeInBytes()));
      return;
    }
    // Row by row the background, then the picture's own pixels while the row is in the
    // cache: about a fill's time, where a copy reads the whole picture as well.
    const std::vector<uint32_t> blank(static_cast<size_t>(image_.width()), back);
    const size_t bytes = blank.size() * 4;
    for (int y = 0; y < image_.height(); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(bits_ + static_cast<ptrdiff_t>(y) * stride_);
      std::memcpy(row, blank.data(), bytes);
      const auto r = static_cast<size_t>(y);
      for (size_t k = sparse.rowStart[r]; k < sparse.rowStart[r + 1]; ++k)
        row[sparse.columns[k]] = sparse.colours[k];
    }
    return;
  }
  image_.fill(ToQColor(back_));
  // A picture keeps its own size, from the top-left corner, over the whole image however
  // the drawing is clipped.
  if (source == nullptr) return;
  const bool clipped = painter_.hasClipping();
  painter_.setClipping(false);
  painter_.drawImage(QPoint(0, 0), *source);
  painter_.setClipping(clipped);
}

void QImageSurface::ErasePacked(const QImagePicture::Packed& packed) {
  const int width = image_.width();
  for (int y = 0; y < image_.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(bits_ + static_cast<ptrdiff_t>(y) * stride_);
    const uint8_t* code = packed.codes.data() + packed.rowBytes * static_cast<size_t>(y);
    int x = 0;
    for (; x + 4 <= width; x += 4, ++code) std::memcpy(row + x, packed.quads[*code].data(), 16);
    if (x < width)
      std::memcpy(row + x, packed.quads[*code].data(), static_cast<size_t>(width - x) * 4);
  }
}

void QImageSurface::Clear() {
  EraseTo(background_.get());
  x_ = y_ = 0;
}

void QImageSurface::SetBackgroundPicture(PictureRef picture) {
  background_ = std::dynamic_pointer_cast<const QImagePicture>(picture);
  if (background_) EraseTo(background_.get());
}

PictureRef QImageSurface::Snapshot() {
  return std::make_shared<QImagePicture>(image_.copy());
}

void QImageSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  const double s = pixelsPerTwip_;
  LinePixels(x1 * s, y1 * s, x2 * s, y2 * s, Ink(colour));
  x_ = x2, y_ = y2;
}

void QImageSurface::Box(float x1, float y1, float x2, float y2, Rgb colour) {
  const double s = pixelsPerTwip_;
  const double l = x1 * s, t = y1 * s, r = x2 * s, b = y2 * s;
  const uint32_t argb = Ink(colour);
  LinePixels(l, t, r, t, argb);
  LinePixels(r, t, r, b, argb);
  LinePixels(r, b, l, b, argb);
  LinePixels(l, b, l, t, argb);
  x_ = x2, y_ = y2;
}

void QImageSurface::Diamond(float x, float y, float left, float top, float right, float bottom,
                            Rgb colour) {
  const double s = pixelsPerTwip_;
  const double cx = x * s, lx = left * s, rx = right * s;
  const double cy = y * s, ty = top * s, by = bottom * s;
  const uint32_t argb = Ink(colour);
  x_ = x, y_ = top;
  // A mark of a whole board lies within one pixel on the image: each of its four lines
  // is that one pixel.
  const auto onImage = [](double a, double b, double c, double low, double high) {
    return a >= low && b >= low && c >= low && a < high && b < high && c < high;
  };
  if (onImage(cx, lx, rx, left_, right_) && onImage(cy, ty, by, 0, height_)) {
    const int column = FloorToInt(cx), row = FloorToInt(cy);
    if (FloorToInt(lx) == column && FloorToInt(rx) == column && FloorToInt(ty) == row &&
        FloorToInt(by) == row) {
      PutPixel(column, row, argb);
      return;
    }
  }
  LinePixels(cx, ty, lx, cy, argb);
  LinePixels(lx, cy, cx, by, argb);
  LinePixels(cx, by, rx, cy, argb);
  LinePixels(rx, cy, cx, ty, argb);
}

// Pixel (i, j) covers [i, i + 1) x [j, j + 1) of pixel space; both ends are drawn, so a
// line shorter than a pixel is one pixel.
void QImageSurface::LinePixels(double ax, double ay, double bx, double by, uint32_t argb) {
  // Most lines of a whole board lie off the image or within a pixel or two: tested first.
  if (!(std::max(ax, bx) >= left_ && std::min(ax, bx) < right_ && std::max(ay, by) >= 0 &&
        std::min(ay, by) < height_))
    return;  // also NaN
  const bool inside = ax >= left_ && bx >= left_ && ay >= 0 && by >= 0 && ax < right_ &&
                      bx < right_ && ay < height_ && by < height_;
  // Cut just inside the far edges, so that the ends stay on the image's pixels.
  constexpr double kInside = 1.0 / 1024;
  if (!inside && (!Finite(ax, ay, bx, by) ||
                  !ClipSegment(ax, ay, bx, by, left_, 0, right_ - kInside, height_ - kInside)))
    return;
  const auto column = [&](double x) { return std::clamp(FloorToInt(x), left_, right_ - 1); };
  const auto row = [&](double y) { return std::clamp(FloorToInt(y), 0, image_.height() - 1); };
  SegmentPixels(column(ax), row(ay), column(bx), row(by), argb);
}

// Bresenham between two pixels inside the image, both drawn.
void QImageSurface::SegmentPixels(int x0, int y0, int x1, int y1, uint32_t argb) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    PutPixel(x0, y0, argb);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void QImageSurface::Circle(float x, float y, float radius, Rgb colour) {
  x_ = x, y_ = y;
  const double s = pixelsPerTwip_;
  const double px = x * s, py = y * s, r = std::abs(radius) * s;
  if (!Finite(px, py, r, 0)) return;
  if (px + r < left_ || px - r >= right_ || py + r < 0 || py - r >= height_) return;
  // Under a pixel across: its centre pixel. Most marks of a whole board are this small.
  if (r < 0.5) {
    const int ix = FloorToInt(px), iy = FloorToInt(py);
    if (Inside(ix, iy)) PutPixel(ix, iy, Ink(colour));
    return;
  }
  const double cx = std::floor(px), cy = std::floor(py), rounded = std::nearbyint(r);
  if (rounded > kLargestRasterRadius) {
    painter_.setPen(QColor::fromRgb(Ink(colour)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QPointF(cx + 0.5, cy + 0.5), rounded, rounded);
    return;
  }
  CirclePixels(static_cast<int>(cx), static_cast<int>(cy), static_cast<int>(rounded), Ink(colour));
}

// The midpoint circle; a radius of 0 (a mark under a pixel across) is its centre pixel.
void QImageSurface::CirclePixels(int cx, int cy, int radius, uint32_t argb) {
  const bool inside = cx - radius >= left_ && cy - radius >= 0 && cx + radius < right_ &&
                      cy + radius < image_.height();
  const auto put = [&](int px, int py) {
    if (inside || Inside(px, py)) PutPixel(px, py, argb);
  };
  int dx = radius, dy = 0, err = 1 - radius;
  while (dx >= dy) {
    put(cx + dx, cy + dy), put(cx - dx, cy + dy), put(cx + dx, cy - dy), put(cx - dx, cy - dy);
    put(cx + dy, cy + dx), put(cx - dy, cy + dx), put(cx + dy, cy - dx), put(cx - dy, cy - dx);
    ++dy;
    if (err < 0) {
      err += 2 * dy + 1;
    } else {
      --dx;
      err += 2 * (dy - dx) + 1;
    }
  }
}

float QImageSurface::TextWidth(const std::string& text) const {
  const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<float>(QFontMetrics(font_).horizontalAdvance(label) / pixelsPerTwip_);
}

float QImageSurface::TextHeight() const {
  return static_cast<float>(fontHeight_ / pixelsPerTwip_);
}

void QImageSurface::Print(const std::string& text) {
  if (!painter_.isActive() || text.empty()) return;
  const double s = pixelsPerTwip_;
  const double px = std::floor(x_ * s), py = std::floor(y_ * s);
  // Off the image by a bound that needs no measuring of the text.
  const double widest = static_cast<double>(fontMaxWidth_) * static_cast<double>(text.size());
  if (!Finite(px, py, 0, 0) || px >= right_ || py >= height_ || py + fontHeight_ <= 0 ||
      px + widest <= left_)
    return;
  painter_.setPen(QColor::fromRgb(Ink(fore_)));
  painter_.drawText(QPoint(static_cast<int>(px), static_cast<int>(py) + fontAscent_),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QImageSurface::ClipColumns(float left, float right) {
  const double s = pixelsPerTwip_;
  left_ = std::clamp(static_cast<int>(std::lround(left * s)), 0, image_.width());
  right_ = std::clamp(static_cast<int>(std::lround(right * s)), left_, image_.width());
  if (painter_.isActive()) painter_.setClipRect(QRect(left_, 0, right_ - left_, image_.height()));
}

void QImageSurface::EndClip() {
  left_ = 0;
  right_ = image_.width();
  if (painter_.isActive()) painter_.setClipping(false);
}

PixelGrid QImageSurface::Pixels() const {
  return {pixelsPerTwip_, image_.width(), image_.height()};
}

void QImageSurface::Dots(const int32_t* pixels, size_t count, Rgb colour) {
  const uint32_t argb = Ink(colour);
  const int w = image_.width();
  if (stride_ == static_cast<qsizetype>(w) * 4) {  // rows without padding: one array
    auto* image = reinterpret_cast<uint32_t*>(bits_);
    for (size_t i = 0; i < count; ++i) image[pixels[i]] = argb;
    return;
  }
  for (size_t i = 0; i < count; ++i) PutPixel(pixels[i] % w, pixels[i] / w, argb);
}

void QImageSurface::PaintPicture(const PictureRef& picture, float x, float y, float width,
                                 float height, float srcX, float srcY, float srcWidth,
                                 float srcHeight) {
  const auto* source = dynamic_cast<const QImagePicture*>(picture.get());
  if (source == nullptr || !painter_.isActive()) return;
  const QRect target = PixelRect(x, y, width, height, pixelsPerTwip_);
  const QRect from = PixelRect(srcX, srcY, srcWidth, srcHeight, pixelsPerTwip_);
  if (target.isEmpty() || from.isEmpty()) return;
  // A negative width or height on one side only copies mirrored in that direction.
  const bool mirrorX = (width < 0) != (srcWidth < 0);
  const bool mirrorY = (height < 0) != (srcHeight < 0);
  QImage part = source->Image().copy(from);
  if (mirrorX || mirrorY) part = part.mirrored(mirrorX, mirrorY);
  painter_.drawImage(target, part);
}

}  // namespace orvane
