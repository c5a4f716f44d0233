#include "qt/ViewPicture.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#ifdef ORVANE_QT_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <cctype>
#include <cmath>

#include "qt/FileNameText.h"
#include "qt/SvgPicture.h"
#include "render/NullSurface.h"
#include "render/Renderer.h"

namespace orvane {
namespace {

constexpr double kTwipsPerInch = 1440;
// PDF pages are drawn at this many device units an inch.
constexpr int kPdfResolution = 1200;

// A viewer in the state of from, drawing on these surfaces instead.
Viewer DrawingCopy(const Viewer& from, DrawingSurface& canvas, DrawingSurface& navigator) {
  Viewer v(canvas, navigator, from.shell, from.readBoardFile);
  v.board = from.board;
  v.ShowTop = from.ShowTop;
  v.BoardScale = from.BoardScale;
  v.CentreX = from.CentreX, v.CentreY = from.CentreY;
  v.ExtentX = from.ExtentX, v.ExtentY = from.ExtentY;
  v.MarkSizeDivisor = from.MarkSizeDivisor;
  v.PartMargin = from.PartMargin;
  v.FindScale = from.FindScale;
  v.PinNailColour = from.PinNailColour;
  v.PinNailHighlightColour = from.PinNailHighlightColour;
  v.PartColour = from.PartColour;
  v.PartHighlightColour = from.PartHighlightColour;
  v.TermColours = from.TermColours;
  v.TopPinHighlights = from.TopPinHighlights;
  v.BottomPinHighlights = from.BottomPinHighlights;
  v.TopNailHighlights = from.TopNailHighlights;
  v.BottomNailHighlights = from.BottomNailHighlights;
  v.TopPartHighlights = from.TopPartHighlights;
  v.BottomPartHighlights = from.BottomPartHighlights;
  v.NavigatorImage = from.NavigatorImage;
  return v;
}

double Dpi(const QImageSurface& surface) {
  return kTwipsPerInch / surface.TwipsPerPixel();
}

// Paints the view scaled to fit page (in the painter's units) and centred on it.
void PaintFitted(QPainter& painter, QSizeF page, const ScreenView& view, Colours colours) {
  const QSize size = view.canvas.PixelSize();
  if (size.isEmpty()) return;
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  PaintView(painter, view, colours);
}

bool SavePng(const ScreenView& view, QFile& file, Colours colours) {
  if (colours == Colours::AsOnScreen) return ScreenPixels(view).save(&file, "PNG");
  QImage image(view.canvas.PixelSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintView(painter, view, colours);
  painter.end();
  return image.save(&file, "PNG");
}

bool SaveSvg(const ScreenView& view, QFile& file, Colours colours) {
  const QSize size = view.canvas.PixelSize();
  const int dpi = static_cast<int>(std::lround(Dpi(view.canvas)));
#ifdef ORVANE_QT_SVG
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(dpi);
  svg.setTitle(QStringLiteral("Orvane"));
#else
  SvgPicture svg(file, size, dpi, QStringLiteral("Orvane"));
#endif
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintView(painter, view, colours);
  return painter.end();
}

bool SavePdf(const ScreenView& view, QFile& file, Colours colours) {
  const QSize size = view.canvas.PixelSize();
  const double dpi = Dpi(view.canvas);
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Orvane"));
  pdf.setResolution(kPdfResolution);
  pdf.setPageSize(QPageSize(QSizeF(size.width() / dpi, size.height() / dpi), QPageSize::Inch,
                            QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintFitted(painter, QSizeF(pdf.width(), pdf.height()), view, colours);
  return painter.end();
}

}  // namespace

std::optional<PictureFormat> FormatOfFileName(const std::string& path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == "png") return PictureFormat::Png;
  if (extension == "svg") return PictureFormat::Svg;
  if (extension == "pdf") return PictureFormat::Pdf;
  return std::nullopt;
}

QImage ScreenPixels(const ScreenView& view) {
  QImage picture = view.canvas.Image().copy();
  if (view.navigatorShown && !picture.isNull()) {
    QPainter painter(&picture);
    painter.drawImage(view.navigatorAt, view.navigator.Image());
  }
  return picture;
}

// The canvas is drawn again; the navigator, a picture of the outline with the view box
// as the last redraw or load left it, is copied as the screen shows it.
void PaintView(QPainter& painter, const ScreenView& view, Colours colours) {
  const QRect canvasArea(QPoint(0, 0), view.canvas.PixelSize());
  painter.save();
  painter.setClipRect(canvasArea, Qt::IntersectClip);
  // A PDF keeps pictures as JPEG unless told otherwise, which blurs their thin lines.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  PainterSurface canvas(painter, canvasArea, view.canvas.TwipsPerPixel(), colours);
  canvas.SetBackColour(view.canvas.BackColour());
  canvas.SetForeColour(view.canvas.ForeColour());
  NullSurface navigator(view.navigator.Width(), view.navigator.Height());
  Viewer copy = DrawingCopy(view.viewer, canvas, navigator);
  RedrawBoard(copy);
  if (view.navigatorShown && !view.navigator.Image().isNull()) {
    const QImage& image = view.navigator.Image();
    const QRect place(view.navigatorAt, image.size());
    painter.drawImage(place.intersected(canvasArea),
                      ImageInColours(image, view.navigator.BackColour(), colours),
                      place.intersected(canvasArea).translated(-view.navigatorAt));
  }
  painter.restore();
}

bool SaveView(const ScreenView& view, const std::string& path, PictureFormat format,
              Colours colours) {
  if (view.canvas.PixelSize().isEmpty()) return false;
  QFile file(FileNameOf(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool written = false;
  switch (format) {
    case PictureFormat::Png: written = SavePng(view, file, colours); break;
    case PictureFormat::Svg: written = SaveSvg(view, file, colours); break;
    case PictureFormat::Pdf: written = SavePdf(view, file, colours); break;
  }
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

bool PrintView(const ScreenView& view, QPrinter& printer, Colours colours) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintFitted(painter, QSizeF(printer.width(), printer.height()), view, colours);
  return painter.end();
}

}  // namespace orvane
