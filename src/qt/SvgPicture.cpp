#include "qt/SvgPicture.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextStream>
#include <cmath>

namespace orvane {

namespace {

constexpr double kMillimetresPerInch = 25.4;

QString Number(double v) {
  return QString::number(v, 'g', 6);
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

}  // namespace

class SvgPaintEngine : public QPaintEngine {
 public:
  SvgPaintEngine(QIODevice& out, QSize size, int dpi, const QString& title)
      : QPaintEngine(AllFeatures), out_(&out), size_(size), dpi_(dpi), title_(title) {}

  bool begin(QPaintDevice*) override {
    const auto mm = [this](int pixels) {
      return Number(pixels / static_cast<double>(dpi_) * kMillimetresPerInch) + "mm";
    };
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         << "<svg width=\"" << mm(size_.width()) << "\" height=\"" << mm(size_.height())
         << "\"\n viewBox=\"0 0 " << size_.width() << ' ' << size_.height() << "\"\n"
         << " xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
            " version=\"1.2\" baseProfile=\"tiny\">\n"
         << "<title>" << Escaped(title_) << "</title>\n<desc>Generated with Orvane</desc>\n";
    return true;
  }

  bool end() override {
    CloseGroup();
    out_ << "</svg>\n";
    out_.flush();
    return out_.status() == QTextStream::Ok;
  }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) pen_ = state.pen();
    if (flags & DirtyBrush) brush_ = state.brush();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyFont) font_ = state.font();
    if (flags & (DirtyPen | DirtyBrush | DirtyTransform | DirtyFont)) CloseGroup();
  }

  void drawLines(const QLineF* lines, int count) override {
    OpenGroup();
    for (int i = 0; i < count; ++i)
      out_ << "<polyline fill=\"none\" points=\"" << Point(lines[i].p1()) << ' '
           << Point(lines[i].p2()) << " \" />\n";
  }

  void drawRects(const QRectF* rects, int count) override {
    OpenGroup();
    for (int i = 0; i < count; ++i)
      out_ << "<rect x=\"" << Number(rects[i].x()) << "\" y=\"" << Number(rects[i].y())
           << "\" width=\"" << Number(rects[i].width()) << "\" height=\""
           << Number(rects[i].height()) << "\"/>\n";
  }

  void drawEllipse(const QRectF& r) override {
    OpenGroup();
    const QPointF c = r.center();
    if (r.width() == r.height()) {
      out_ << "<circle cx=\"" << Number(c.x()) << "\" cy=\"" << Number(c.y()) << "\" r=\""
           << Number(r.width() / 2) << "\"/>\n";
      return;
    }
    out_ << "<ellipse cx=\"" << Number(c.x()) << "\" cy=\"" << Number(c.y()) << "\" rx=\""
         << Number(r.width() / 2) << "\" ry=\"" << Number(r.height() / 2) << "\"/>\n";
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    OpenGroup();
    out_ << (mode == PolylineMode ? "<polyline fill=\"none\" points=\"" : "<polygon points=\"");
    for (int i = 0; i < count; ++i) out_ << Point(points[i]) << ' ';
    out_ << "\" />\n";
  }

  void drawPath(const QPainterPath& path) override {
    for (const QPolygonF& part : path.toSubpathPolygons())
      drawPolygon(part.constData(), static_cast<int>(part.size()), OddEvenMode);
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    OpenGroup();
    out_ << "<text fill=\"" << pen_.color().name() << "\" fill-opacity=\"1\" stroke=\"none\""
         << " x=\"" << Number(at.x()) << "\" y=\"" << Number(at.y()) << "\" font-family=\""
         << Escaped(item.font().family()) << "\" font-size=\"" << FontSize(item.font())
         << "\" font-weight=\"" << item.font().weight() << "\" xml:space=\"preserve\">"
         << Escaped(item.text()) << "</text>\n";
  }

  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    OpenGroup();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.copy(source.toAlignedRect()).save(&buffer, "PNG");
    out_ << "<image x=\"" << Number(target.x()) << "\" y=\"" << Number(target.y()) << "\" width=\""
         << Number(target.width()) << "\" height=\"" << Number(target.height())
         << "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," << png.toBase64()
         << "\" />\n";
  }

  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
  }

  Type type() const override { return User; }

 private:
  static QString Point(QPointF p) { return Number(p.x()) + ',' + Number(p.y()); }

  static QString FontSize(const QFont& font) {
    return Number(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF());
  }

  // One group for each change of pen, brush, transform or font, as Qt SVG's writes.
  void OpenGroup() {
    if (groupOpen_) return;
    const bool stroked = pen_.style() != Qt::NoPen;
    const bool filled = brush_.style() != Qt::NoBrush;
    out_ << "<g fill=\"" << (filled ? brush_.color().name() : QStringLiteral("none"))
         << "\" stroke=\"" << (stroked ? pen_.color().name() : QStringLiteral("none"))
         << "\" stroke-width=\"" << Number(pen_.widthF() > 0 ? pen_.widthF() : 1) << "\""
         << " stroke-linecap=\"square\" stroke-linejoin=\"bevel\" transform=\"matrix("
         << Number(transform_.m11()) << ',' << Number(transform_.m12()) << ','
         << Number(transform_.m21()) << ',' << Number(transform_.m22()) << ','
         << Number(transform_.dx()) << ',' << Number(transform_.dy()) << ")\">\n";
    groupOpen_ = true;
  }

  void CloseGroup() {
    if (groupOpen_) out_ << "</g>\n";
    groupOpen_ = false;
  }

  QTextStream out_;
  QSize size_;
  int dpi_;
  QString title_;
  QPen pen_;
  QBrush brush_;
  QTransform transform_;
  QFont font_;
  bool groupOpen_ = false;
};

SvgPicture::SvgPicture(QIODevice& out, QSize size, int dpi, const QString& title)
    : size_(size), dpi_(dpi), engine_(std::make_unique<SvgPaintEngine>(out, size, dpi, title)) {}

SvgPicture::~SvgPicture() = default;

QPaintEngine* SvgPicture::paintEngine() const {
  return engine_.get();
}

int SvgPicture::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM:
      return static_cast<int>(std::lround(size_.width() * kMillimetresPerInch / dpi_));
    case PdmHeightMM:
      return static_cast<int>(std::lround(size_.height() * kMillimetresPerInch / dpi_));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmNumColors: return 0xffffff;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

}  // namespace orvane
