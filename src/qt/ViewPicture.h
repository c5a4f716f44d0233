#pragma once
// The view as a picture: the canvas with the navigator over its corner while shown, as
// the screen's pixels (PNG) or drawn again by the renderer through a painter (SVG, PDF,
// a printer).

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <optional>
#include <string>

#include "model/Viewer.h"
#include "qt/PainterSurface.h"
#include "qt/QImageSurface.h"

class QPainter;
class QPrinter;

namespace orvane {

// What the screen shows: the viewer drawn on canvas, and navigator placed over it.
struct ScreenView {
  const Viewer& viewer;
  const QImageSurface& canvas;
  const QImageSurface& navigator;
  QPoint navigatorAt;  // the navigator's top-left corner on the canvas, in device pixels
  bool navigatorShown = false;
  // The line the picture carries below the view (the board, the side, the date); none
  // when empty.
  std::string title{};
};

// The title line of a picture of the board file at path, showing one side, made at when:
// "board.ovd, top side, 2027-01-03 14:05".
std::string PictureTitle(const std::string& path, bool top, const QDateTime& when);

enum class PictureFormat { Png, Svg, Pdf };

// The format that a file name's extension names (any case): .png, .svg or .pdf.
std::optional<PictureFormat> FormatOfFileName(const std::string& path);

// The screen's pixels: the canvas image with the navigator's image over its corner.
QImage ScreenPixels(const ScreenView& view);

// The picture's size in device pixels of the canvas: the canvas, and the title's strip
// below it when there is a title.
QSize PictureSize(const ScreenView& view);

// Draws the view onto painter, whose units are device pixels of the canvas, clipped to
// the canvas: the board drawn again by the renderer (figures and text), the navigator as
// the screen shows it.
void PaintView(QPainter& painter, const ScreenView& view, Colours colours);

// Draws the title's strip below the canvas: the title in the screen's colours, or black
// on white.
void PaintTitle(QPainter& painter, const ScreenView& view, Colours colours);

// Whether a picture was written, and if not why ("No space left on device").
struct SaveOutcome {
  bool saved = false;
  std::string reason;
  explicit operator bool() const { return saved; }
};

// Writes the view to path, with its title below. A PNG as on screen holds the screen's pixels; the
// others are drawn by PaintView: an SVG of the canvas's pixel size, a PDF page of the canvas's size
// at its DPI. Any failure to write a byte of it is a failure.
SaveOutcome SaveView(const ScreenView& view, const std::string& path, PictureFormat format,
                     Colours colours);

// Prints the view on one page of printer, scaled to fit its printable area and centred.
// false when the printer cannot be painted on.
bool PrintView(const ScreenView& view, QPrinter& printer, Colours colours);

}  // namespace orvane
