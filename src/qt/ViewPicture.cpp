#include "qt/ViewPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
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
// The title line: its size in points, and the room around it in pixels.
constexpr double kTitlePoints = 10;
constexpr int kTitlePadding = 4;

// Puts a viewer drawing on other surfaces into the state of from. (A viewer stays where it
// was made: its canvas is a pane of its own.)
void DrawingCopy(const Viewer& from, Viewer& v) {
  v.board = from.board;
  v.ShowTop = from.ShowTop;
  v.sides.view = from.sides.view;
  v.sides.canvas.SetMode(from.sides.canvas.Mode());
  v.BoardScale = from.BoardScale;
  v.CentreX = from.CentreX, v.CentreY = from.CentreY;
  v.ExtentX = from.ExtentX, v.ExtentY = from.ExtentY;
  v.Frame = from.Frame, v.Unit = from.Unit, v.Measuring = from.Measuring;
  v.ThumbnailFrame = from.ThumbnailFrame;
  v.MarkSizeDivisor = from.MarkSizeDivisor;
  v.PartMargin = from.PartMargin;
  v.FindScale = from.FindScale;
  v.PinNailColour = from.PinNailColour;
  v.PinNailHighlightColour = from.PinNailHighlightColour;
  v.PartColour = from.PartColour;
  v.PartHighlightColour = from.PartHighlightColour;
  v.TermColours = from.TermColours;
  v.DrawOver = from.DrawOver;
  v.TopPinHighlights = from.TopPinHighlights;
  v.BottomPinHighlights = from.BottomPinHighlights;
  v.TopNailHighlights = from.TopNailHighlights;
  v.BottomNailHighlights = from.BottomNailHighlights;
  v.TopPartHighlights = from.TopPartHighlights;
  v.BottomPartHighlights = from.BottomPartHighlights;
  v.NavigatorImage = from.NavigatorImage;
}

double Dpi(const QImageSurface& surface) {
  return kTwipsPerInch / surface.TwipsPerPixel();
}

// The title's font: the labels' face, not bold, at kTitlePoints on the canvas's DPI.
QFont TitleFont(const ScreenView& view) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(kTitlePoints * Dpi(view.canvas) / 72)));
  return font;
}

int TitleHeight(const ScreenView& view) {
  if (view.title.empty()) return 0;
  return QFontMetrics(TitleFont(view)).height() + 2 * kTitlePadding;
}

void PaintPicture(QPainter& painter, const ScreenView& view, Colours colours) {
  PaintView(painter, view, colours);
  PaintTitle(painter, view, colours);
}

// Paints the view scaled to fit page (in the painter's units) and centred on it.
void PaintFitted(QPainter& painter, QSizeF page, const ScreenView& view, Colours colours) {
  const QSize size = PictureSize(view);
  if (size.isEmpty()) return;
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  PaintPicture(painter, view, colours);
}

// As on screen the view is the screen's pixels; on white it is drawn again.
bool SavePng(const ScreenView& view, QFile& file, Colours colours) {
  QImage image(PictureSize(view), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  if (colours == Colours::AsOnScreen)
    painter.drawImage(QPoint(0, 0), ScreenPixels(view));
  else
    PaintView(painter, view, colours);
  PaintTitle(painter, view, colours);
  painter.end();
  return image.save(&file, "PNG");
}

bool SaveSvg(const ScreenView& view, QFile& file, Colours colours) {
  const QSize size = PictureSize(view);
  const int dpi = static_cast<int>(std::lround(Dpi(view.canvas)));
#ifdef ORVANE_QT_SVG
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(dpi);
  svg.setTitle(view.title.empty() ? QStringLiteral("Orvane") : QString::fromStdString(view.title));
#else
  SvgPicture svg(
      file, size, dpi,
      view.title.empty() ? QStringLiteral("Orvane") : QString::fromStdString(view.title));
#endif
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintPicture(painter, view, colours);
  return painter.end();
}

bool SavePdf(const ScreenView& view, QFile& file, Colours colours) {
  const QSize size = PictureSize(view);
  const double dpi = Dpi(view.canvas);
  QPdfWriter pdf(&file);
  pdf.setCreator(QStringLiteral("Orvane"));
  if (!view.title.empty()) pdf.setTitle(QString::fromStdString(view.title));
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

std::string PictureTitle(const std::string& path, bool top, const QDateTime& when) {
  const QString name = QFileInfo(QFile::decodeName(path.c_str())).fileName();
  return (name + (top ? QStringLiteral(", top side, ") : QStringLiteral(", bottom side, ")) +
          when.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
      .toStdString();
}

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

QSize PictureSize(const ScreenView& view) {
  const QSize canvas = view.canvas.PixelSize();
  return {canvas.width(), canvas.height() + TitleHeight(view)};
}

void PaintTitle(QPainter& painter, const ScreenView& view, Colours colours) {
  if (view.title.empty()) return;
  const QSize canvas = view.canvas.PixelSize();
  const QRect strip(0, canvas.height(), canvas.width(), TitleHeight(view));
  const Rgb back = colours == Colours::OnWhite ? Rgb{255, 255, 255} : view.canvas.BackColour();
  const Rgb ink = InkColour({255, 255, 255}, colours);
  painter.save();
  painter.fillRect(strip, QColor(back.r, back.g, back.b));
  const QFont font = TitleFont(view);
  painter.setFont(font);
  painter.setPen(QColor(ink.r, ink.g, ink.b));
  const QRect room = strip.adjusted(kTitlePadding, 0, -kTitlePadding, 0);
  const QString text = QFontMetrics(font).elidedText(QString::fromStdString(view.title),
                                                     Qt::ElideMiddle, room.width());
  painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.restore();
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
  Viewer copy(canvas, navigator, view.viewer.shell, view.viewer.readBoardFile);
  DrawingCopy(view.viewer, copy);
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

// A write that fails leaves its error on the file, but a close that succeeds afterwards
// clears it: the error is taken before the close, and the close's own after it.
SaveOutcome SaveView(const ScreenView& view, const std::string& path, PictureFormat format,
                     Colours colours) {
  if (view.canvas.PixelSize().isEmpty()) return {false, "the view has no size"};
  QFile file(FileNameOf(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return {false, file.errorString().toStdString()};
  bool drawn = false;
  switch (format) {
    case PictureFormat::Png: drawn = SavePng(view, file, colours); break;
    case PictureFormat::Svg: drawn = SaveSvg(view, file, colours); break;
    case PictureFormat::Pdf: drawn = SavePdf(view, file, colours); break;
  }
  file.flush();
  QString error = file.error() == QFileDevice::NoError ? QString() : file.errorString();
  file.close();
  if (error.isEmpty() && file.error() != QFileDevice::NoError) error = file.errorString();
  if (!error.isEmpty()) return {false, error.toStdString()};
  if (!drawn) return {false, "the picture could not be made"};
  return {true, {}};
}

bool PrintView(const ScreenView& view, QPrinter& printer, Colours colours) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintFitted(painter, QSizeF(printer.width(), printer.height()), view, colours);
  return painter.end();
}

}  // namespace orvane
