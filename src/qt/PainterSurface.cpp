#include "qt/PainterSurface.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qt/PixelGeometry.h"
#include "qt/QImageSurface.h"

namespace orvane {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kPointsPerInch = 72;
constexpr Rgb kWhite{255, 255, 255}, kLightGrey{192, 192, 192}, kDarkGrey{64, 64, 64};
constexpr int kMiddleGrey = 128;
// Boxes and circles are drawn at least this many units across: painters leave out a
// figure smaller than a pixel, which the screen shows as its pixel.
constexpr double kSmallest = 1;

QColor ToQColor(Rgb c) {
  return QColor(c.r, c.g, c.b);
}

bool Finite(double a, double b, double c, double d) {
  return std::isfinite(a + b + c + d);
}

// A rectangle of whole pixels, [left, right) x [top, bottom).
struct PixelRun {
  int left, top, right, bottom;
};

// The pixels (row * columns + column) as few rectangles: neighbours along a row one run,
// runs of the same columns on the rows below one rectangle.
std::vector<PixelRun> MergedRuns(const int32_t* pixels, size_t count, int columns) {
  std::vector<int32_t> sorted(pixels, pixels + count);
  std::sort(sorted.begin(), sorted.end());
  std::vector<PixelRun> runs;
  std::unordered_map<int64_t, size_t> endingAbove, endingHere;  // by columns: its rectangle
  int row = -1;
  for (size_t i = 0; i < sorted.size();) {
    const int32_t start = sorted[i];
    int32_t end = start + 1;
    while (++i < sorted.size() && sorted[i] == end && end % columns != 0) ++end;
    const int y = start / columns, left = start % columns, right = left + (end - start);
    if (y != row) {
      endingAbove = y == row + 1 ? std::move(endingHere) : decltype(endingAbove){};
      endingHere.clear();
      row = y;
    }
    const int64_t key = int64_t{left} << 32 | static_cast<uint32_t>(right);
    const auto above = endingAbove.find(key);
    if (above != endingAbove.end()) {
      ++runs[above->second].bottom;
      endingHere[key] = above->second;
    } else {
      endingHere[key] = runs.size();
      runs.push_back({left, y, right, y + 1});
    }
  }
  return runs;
}

// The letters of label printed from x that lie wholly between left and right: where they
// start, and their text (empty when none does). A cut never parts a character written in
// two UTF-16 units.
std::pair<double, QString> LettersInside(const QString& label, double x,
                                         const QFontMetrics& metrics, double left, double right) {
  const auto edgeOf = [&](qsizetype i) { return x + metrics.horizontalAdvance(label.left(i)); };
  const auto inPair = [&](qsizetype i) { return i < label.size() && label[i].isLowSurrogate(); };
  qsizetype first = 0, end = label.size();
  while (first < end && (edgeOf(first) < left || inPair(first))) ++first;
  while (end > first && (edgeOf(end) > right || inPair(end))) --end;
  return {edgeOf(first), label.mid(first, end - first)};
}

}  // namespace

// On white paper a light colour would barely show. A grey mirrors to the dark side (white
// to black, the palette's light grey to its dark grey); any other colour lighter than the
// palette's middle grey is halved, which takes each bright palette colour to its dark
// twin of the same hue (yellow to olive, green to dark green, cyan to teal).
Rgb InkColour(Rgb colour, Colours colours) {
  if (colours == Colours::AsOnScreen) return colour;
  const int luma = (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
  if (luma <= kMiddleGrey) return colour;
  if (colour.r == colour.g && colour.g == colour.b) {
    const auto mirrored =
        static_cast<uint8_t>((255 - colour.r) * kDarkGrey.r / (255 - kLightGrey.r));
    return {mirrored, mirrored, mirrored};
  }
  return {static_cast<uint8_t>(colour.r / 2), static_cast<uint8_t>(colour.g / 2),
          static_cast<uint8_t>(colour.b / 2)};
}

QImage ImageInColours(const QImage& image, Rgb background, Colours colours) {
  if (colours == Colours::AsOnScreen) return image;
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  const QRgb back = qRgb(background.r, background.g, background.b);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x] | 0xff000000u;
      const Rgb ink =
          p == back ? kWhite
                    : InkColour({static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                                 static_cast<uint8_t>(qBlue(p))},
                                colours);
      line[x] = qRgb(ink.r, ink.g, ink.b);
    }
  }
  return out;
}

PainterSurface::PainterSurface(QPainter& painter, QRect area, double twipsPerUnit, Colours colours)
    : painter_(painter),
      area_(area),
      twipsPerUnit_(twipsPerUnit),
      unitsPerTwip_(1 / twipsPerUnit),
      colours_(colours),
      font_(QStringLiteral("DejaVu Sans")),
      right_(area.width()) {
  // The screen surface's font, in pixels of its DPI, hinted as it is.
  font_.setBold(true);
  font_.setHintingPreference(QFont::PreferVerticalHinting);
  font_.setPixelSize(
      static_cast<int>(std::lround(12 * kTwipsPerInch / twipsPerUnit / kPointsPerInch)));
  fontAscent_ = QFontMetrics(font_).ascent();
}

float PainterSurface::Width() const {
  return static_cast<float>(area_.width() * twipsPerUnit_);
}
float PainterSurface::Height() const {
  return static_cast<float>(area_.height() * twipsPerUnit_);
}

void PainterSurface::Clear() {
  const Rgb paper = colours_ == Colours::OnWhite ? kWhite : back_;
  painter_.fillRect(area_, ToQColor(paper));
  if (const auto* picture = dynamic_cast<const QImagePicture*>(background_.get())) {
    const QImage& image = picture->Image();
    DrawImage(ImageInColours(image, back_, colours_), QRectF(0, 0, image.width(), image.height()));
  }
  x_ = y_ = 0;
}

// As on screen, setting a picture shows it at once.
void PainterSurface::SetBackgroundPicture(PictureRef picture) {
  background_ = std::move(picture);
  if (background_) Clear();
}

PictureRef PainterSurface::Snapshot() {
  return std::make_shared<const Picture>();
}

Rgb PainterSurface::Shown(Rgb colour) const {
  const Rgb ink = InkColour(colour, colours_);
  if (!faint_) return ink;
  return FaintColour(ink, colours_ == Colours::OnWhite ? kWhite : back_);
}

void PainterSurface::SetPen(Rgb colour) {
  QPen pen(ToQColor(Shown(colour)), 1.0);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Segment(double ax, double ay, double bx, double by) {
  if (!Finite(ax, ay, bx, by) || !ClipSegment(ax, ay, bx, by, left_, 0, right_, area_.height()))
    return;
  const QPointF origin = area_.topLeft();
  painter_.drawLine(origin + QPointF(ax, ay), origin + QPointF(bx, by));
}

void PainterSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
  const double s = unitsPerTwip_;
  SetPen(colour);
  Segment(x1 * s, y1 * s, x2 * s, y2 * s);
  x_ = x2, y_ = y2;
}

// A box wholly inside is one rectangle; one that crosses an edge is its sides, cut there.
void PainterSurface::Box(float x1, float y1, float x2, float y2, Rgb colour) {
  x_ = x2, y_ = y2;
  const double s = unitsPerTwip_;
  double l = std::min(x1, x2) * s, r = std::max(x1, x2) * s;
  double t = std::min(y1, y2) * s, b = std::max(y1, y2) * s;
  if (!Finite(l, r, t, b)) return;
  // At least a pixel across, as on screen, where a smaller box still covers its pixel.
  const auto widen = [](double& low, double& high) {
    if (high - low >= kSmallest) return;
    const double middle = (low + high) / 2;
    low = middle - kSmallest / 2, high = middle + kSmallest / 2;
  };
  widen(l, r);
  widen(t, b);
  SetPen(colour);
  if (l >= left_ && t >= 0 && r <= right_ && b <= area_.height()) {
    painter_.drawRect(QRectF(l, t, r - l, b - t).translated(area_.topLeft()));
    return;
  }
  Segment(l, t, r, t);
  Segment(r, t, r, b);
  Segment(r, b, l, b);
  Segment(l, b, l, t);
}

void PainterSurface::Circle(float x, float y, float radius, Rgb colour) {
  x_ = x, y_ = y;
  const double s = unitsPerTwip_;
  const double px = x * s, py = y * s, r = std::abs(radius) * s;
  if (!Finite(px, py, r, 0)) return;
  if (px + r < left_ || px - r >= right_ || py + r < 0 || py - r >= area_.height()) return;
  SetPen(colour);
  const double shown = std::max(r, kSmallest / 2);
  if (clipped_ && (px - shown < left_ || px + shown > right_)) {
    // Across the clip's edge: its outline as lines, cut there, as not every paint device
    // clips (an SVG's does not).
    QPainterPath circle;
    circle.addEllipse(QPointF(px, py), shown, shown);
    for (const QPolygonF& ring : circle.toSubpathPolygons())
      for (qsizetype i = 0; i + 1 < ring.size(); ++i)
        Segment(ring[i].x(), ring[i].y(), ring[i + 1].x(), ring[i + 1].y());
    return;
  }
  painter_.drawEllipse(QPointF(px, py) + QPointF(area_.topLeft()), shown, shown);
}

// At the pixel the screen surface prints at, so that labels stand where they do there.
float PainterSurface::TextWidth(const std::string& text) const {
  const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<float>(QFontMetrics(font_).horizontalAdvance(label) / unitsPerTwip_);
}

float PainterSurface::TextHeight() const {
  return static_cast<float>(QFontMetrics(font_).height() / unitsPerTwip_);
}

void PainterSurface::Print(const std::string& text) {
  if (text.empty()) return;
  const double px = std::floor(x_ * unitsPerTwip_), py = std::floor(y_ * unitsPerTwip_);
  if (!Finite(px, py, 0, 0)) return;
  const QString label = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(font_);
  if (px >= right_ || py >= area_.height() || py + metrics.height() <= 0 ||
      px + metrics.horizontalAdvance(label) <= left_)
    return;
  double x = px;
  QString shown = label;
  if (clipped_ && (px < left_ || px + metrics.horizontalAdvance(label) > right_)) {
    // Across the clip's edge: the letters wholly inside, as not every paint device clips
    // (an SVG's does not).
    std::tie(x, shown) = LettersInside(label, px, metrics, left_, right_);
    if (shown.isEmpty()) return;
  }
  painter_.setFont(font_);
  painter_.setPen(ToQColor(Shown(fore_)));
  painter_.drawText(QPointF(x, py + fontAscent_) + QPointF(area_.topLeft()), shown);
}

void PainterSurface::ClipColumns(float left, float right) {
  EndClip();
  left_ = std::clamp(left * unitsPerTwip_, 0.0, static_cast<double>(area_.width()));
  right_ = std::clamp(right * unitsPerTwip_, left_, static_cast<double>(area_.width()));
  // The painter clips what is not cut here: circles and text across an edge.
  painter_.save();
  painter_.setClipRect(QRectF(area_.left() + left_, area_.top(), right_ - left_, area_.height()),
                       Qt::IntersectClip);
  clipped_ = true;
}

void PainterSurface::EndClip() {
  if (clipped_) painter_.restore();
  clipped_ = false;
  left_ = 0;
  right_ = area_.width();
}

PixelGrid PainterSurface::Pixels() const {
  return {unitsPerTwip_, area_.width(), area_.height()};
}

void PainterSurface::Dots(const int32_t* pixels, size_t count, Rgb colour) {
  const QPointF origin = area_.topLeft();
  QPainterPath path;
  // Each rectangle as rows or columns of a pen one pixel wide, whichever are fewer.
  for (const PixelRun& r : MergedRuns(pixels, count, area_.width())) {
    if (r.right - r.left >= r.bottom - r.top) {
      for (int y = r.top; y < r.bottom; ++y) {
        path.moveTo(origin + QPointF(r.left, y + 0.5));
        path.lineTo(origin + QPointF(r.right, y + 0.5));
      }
    } else {
      for (int x = r.left; x < r.right; ++x) {
        path.moveTo(origin + QPointF(x + 0.5, r.top));
        path.lineTo(origin + QPointF(x + 0.5, r.bottom));
      }
    }
  }
  QPen pen(ToQColor(Shown(colour)), 1.0);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
}

void PainterSurface::PaintPicture(const PictureRef& picture, float x, float y, float width,
                                  float height, float srcX, float srcY, float srcWidth,
                                  float srcHeight) {
  const auto* source = dynamic_cast<const QImagePicture*>(picture.get());
  if (source == nullptr) return;
  // Whole pixels, as the screen surface copies them.
  const QRect target = PixelRect(x, y, width, height, unitsPerTwip_);
  const QRect from = PixelRect(srcX, srcY, srcWidth, srcHeight, unitsPerTwip_);
  if (target.isEmpty() || from.isEmpty()) return;
  const bool mirrorX = (width < 0) != (srcWidth < 0);
  const bool mirrorY = (height < 0) != (srcHeight < 0);
  QImage part = source->Image().copy(from);
  if (mirrorX || mirrorY) part = part.mirrored(mirrorX, mirrorY);
  DrawImage(ImageInColours(part, back_, colours_), QRectF(target));
}

void PainterSurface::DrawImage(const QImage& image, const QRectF& target) {
  const QRectF visible = target.intersected(QRectF(left_, 0, right_ - left_, area_.height()));
  if (visible.isEmpty() || image.isNull()) return;
  const double sx = image.width() / target.width(), sy = image.height() / target.height();
  const QRectF from((visible.x() - target.x()) * sx, (visible.y() - target.y()) * sy,
                    visible.width() * sx, visible.height() * sy);
  painter_.drawImage(visible.translated(area_.topLeft()), image, from);
}

}  // namespace orvane
