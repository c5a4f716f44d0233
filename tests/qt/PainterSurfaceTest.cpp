// The painter surface drawing into an image and into an SVG file (Qt SVG's and our own), in units
// of a 96 DPI screen surface (15 twips a unit).

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#ifdef ORVANE_QT_SVG
#include <QSvgGenerator>
#endif
#include <functional>
#include <map>
#include <memory>

#include "qt/PainterSurface.h"
#include "qt/QImageSurface.h"
#include "qt/SvgPicture.h"
#include "render/Palette.h"
#include "support/BoardFiles.h"
#include "support/PictureFiles.h"

namespace orvane {
namespace {

QRgb ToQRgb(Rgb c) {
  return qRgb(c.r, c.g, c.b);
}

// An image of size drawn by draw on a surface over its area.
QImage Painted(QSize size, QRect area, Colours colours,
               const std::function<void(PainterSurface&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  PainterSurface surface(painter, area, 15, colours);
  surface.Clear();
  draw(surface);
  painter.end();
  return image;
}

TEST(PainterSurfaceTest, MeasuresItsAreaAsTheScreenSurfaceDoes) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  const PainterSurface s(painter, QRect(3, 4, 200, 100), 15, Colours::AsOnScreen);
  const QImageSurface screen(QSize(200, 100));
  EXPECT_EQ(s.Width(), screen.Width());
  EXPECT_EQ(s.Height(), screen.Height());
  EXPECT_EQ(s.ForeColour(), screen.ForeColour());
}

// On white turns the background white and every light colour of the palette dark, in its
// own hue: white black, light grey dark grey, and each bright colour its dark twin (the
// labels' yellow olive, the pins' green dark green). The dark colours stay as on screen.
TEST(PainterSurfaceTest, OnWhiteDrawsEveryLightColourDarkInItsHue) {
  // palette index on screen -> on white
  const std::map<int16_t, QRgb> darkened = {{7, qRgb(64, 64, 64)},
                                            {10, qRgb(0, 127, 0)},
                                            {11, qRgb(0, 127, 127)},
                                            {14, qRgb(127, 127, 0)},
                                            {15, qRgb(0, 0, 0)}};
  for (Colours colours : {Colours::AsOnScreen, Colours::OnWhite}) {
    const QImage image = Painted(QSize(100, 40), QRect(0, 0, 100, 40), colours, [](auto& s) {
      for (int16_t i = 0; i < 16; ++i)  // a vertical line for each colour, at x = 5 i + 2
        s.Line(static_cast<float>(75 * i + 37), 37, static_cast<float>(75 * i + 37), 300,
               PaletteColour(i));
    });
    const bool onWhite = colours == Colours::OnWhite;
    EXPECT_EQ(image.pixel(95, 35), onWhite ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    for (int16_t i = 0; i < 16; ++i) {
      QRgb expected = ToQRgb(PaletteColour(i));
      if (onWhite && darkened.count(i)) expected = darkened.at(i);
      EXPECT_EQ(image.pixel(5 * i + 2, 10), expected) << i << (onWhite ? " on white" : "");
    }
  }
}

// Beyond the palette: every colour comes out no lighter than the middle grey, a grey stays
// grey and a colour keeps the order of its channels (its hue family).
TEST(PainterSurfaceTest, OnWhiteLeavesNoColourLight) {
  const auto luma = [](Rgb c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; };
  for (int r = 0; r < 256; r += 17)
    for (int g = 0; g < 256; g += 17)
      for (int b = 0; b < 256; b += 17) {
        const Rgb in{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
        const Rgb ink = InkColour(in, Colours::OnWhite);
        EXPECT_LE(luma(ink), 128) << r << "," << g << "," << b;
        EXPECT_EQ(in.r < in.g, ink.r < ink.g) << r << "," << g << "," << b;
        EXPECT_EQ(in.g < in.b, ink.g < ink.b) << r << "," << g << "," << b;
        if (luma(in) <= 128) {
          EXPECT_EQ(ink, in);
        }
        EXPECT_EQ(InkColour(in, Colours::AsOnScreen), in);
      }
  EXPECT_EQ(InkColour({250, 250, 250}, Colours::OnWhite), (Rgb{5, 5, 5}));
}

// Pictures turn with the colours: their background white, white drawing dark.
TEST(PainterSurfaceTest, PicturesOnWhite) {
  QImage picture(4, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(0, 0, 0));
  picture.setPixel(1, 0, qRgb(255, 255, 255));
  picture.setPixel(2, 0, qRgb(255, 0, 0));
  picture.setPixel(3, 0, qRgb(192, 192, 192));
  const QImage white = ImageInColours(picture, {0, 0, 0}, Colours::OnWhite);
  EXPECT_EQ(white.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(white.pixel(1, 0), qRgb(0, 0, 0));
  EXPECT_EQ(white.pixel(2, 0), qRgb(255, 0, 0));
  EXPECT_EQ(white.pixel(3, 0), qRgb(64, 64, 64));
  EXPECT_TRUE(ImageInColours(picture, {0, 0, 0}, Colours::AsOnScreen) == picture);
  // Painted mirrored into the surface, as the navigator paints the bottom side's thumbnail.
  const auto ref = std::make_shared<QImagePicture>(picture);
  const QImage image = Painted(QSize(8, 2), QRect(2, 1, 4, 1), Colours::OnWhite,
                               [&](auto& s) { s.PaintPicture(ref, 0, 0, 60, 15, 60, 0, -60, 15); });
  EXPECT_EQ(image.pixel(2, 1), qRgb(64, 64, 64));
  EXPECT_EQ(image.pixel(5, 1), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 255));  // outside the area: untouched
}

// Text lands on the very pixels the screen surface prints it on.
TEST(PainterSurfaceTest, LabelsStandWhereTheScreenPrintsThem) {
  QImageSurface screen(QSize(120, 60));
  screen.Circle(301, 452, 0, {0, 255, 0});
  screen.Print("U1.1");
  const QImage image =
      Painted(QSize(120, 60), QRect(0, 0, 120, 60), Colours::AsOnScreen, [](auto& s) {
        s.Circle(301, 452, 0, {0, 255, 0});
        s.Print("U1.1");
      });
  // The marks differ (a circle against the screen's pixel): only the text is compared.
  QImage text = image, screenText = screen.Image();
  for (QImage* i : {&text, &screenText}) QPainter(i).fillRect(QRect(18, 28, 5, 5), Qt::black);
  EXPECT_TRUE(text == screenText);
  int yellow = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) yellow += text.pixel(x, y) == qRgb(255, 255, 0);
  EXPECT_GT(yellow, 10);
}

// Paints draw on an SVG file at path of size pixels, written by Qt SVG or by our own writer.
enum class SvgWriter { QtSvg, Ours };

void PaintSvg(SvgWriter writer, const std::string& path, QSize size,
              const std::function<void(QPainter&)>& draw) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  std::unique_ptr<QPaintDevice> device;
#ifdef ORVANE_QT_SVG
  if (writer == SvgWriter::QtSvg) {
    auto svg = std::make_unique<QSvgGenerator>();
    svg->setOutputDevice(&file);
    svg->setSize(size);
    svg->setViewBox(QRect(QPoint(0, 0), size));
    svg->setResolution(96);
    device = std::move(svg);
  }
#endif
  if (writer == SvgWriter::Ours)
    device = std::make_unique<SvgPicture>(file, size, 96, QStringLiteral("Orvane"));
  ASSERT_NE(device, nullptr);
  QPainter painter(device.get());
  draw(painter);
}

std::vector<SvgWriter> SvgWriters() {
#ifdef ORVANE_QT_SVG
  return {SvgWriter::QtSvg, SvgWriter::Ours};
#else
  return {SvgWriter::Ours};
#endif
}

// Figures of every kind, some cut at the area's edges and some left out.
void DrawCutFigures(QPainter& painter) {
  PainterSurface s(painter, QRect(100, 50, 100, 50), 15, Colours::AsOnScreen);
  s.Line(-1500, 300, 3000, 300, {255, 0, 0});   // across: cut at both edges
  s.Line(-1500, -300, -15, -300, {255, 0, 0});  // outside
  s.Box(150, 150, 450, 450, {192, 192, 192});   // inside: one rectangle
  s.Box(-150, 150, 150, 450, {192, 192, 192});  // across the left edge: three sides
  s.Circle(-300, 300, 150, {192, 192, 192});    // outside
  s.Circle(300, 300, 150, {192, 192, 192});     // inside
  s.Print("far");                               // at the circle's centre: inside
  s.Line(0, 0, 15000, 15000, {0, 0, 0});
  s.Print("beyond");  // outside
}

// The area's edges cut lines and boxes; what lies wholly outside is left out; the area
// may stand anywhere on the painter.
TEST(PainterSurfaceTest, OnlyWhatTheAreaShowsIsDrawn) {
  test::TempDir dir;
  for (SvgWriter writer : SvgWriters()) {
    SCOPED_TRACE(writer == SvgWriter::Ours ? "our SVG writer" : "Qt SVG");
    const std::string path = dir.File("cut.svg");
    PaintSvg(writer, path, QSize(300, 200), DrawCutFigures);
    const auto all = test::ReadSvg(path);
    const auto lines = test::SvgElementsNamed(all, "polyline");
    ASSERT_EQ(lines.size(), 5u);  // the cut line, three sides of the cut box, the diagonal
    EXPECT_EQ(lines[0].attributes.at("points"), "100,70 200,70 ");
    EXPECT_EQ(lines[4].attributes.at("points"), "100,50 150,100 ");
    EXPECT_EQ(test::SvgElementsNamed(all, "rect").size(), 1u);  // the box inside
    EXPECT_EQ(test::SvgElementsNamed(all, "circle").size(), 1u);
    const auto texts = test::SvgElementsNamed(all, "text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "far");
    EXPECT_EQ(texts[0].attributes.at("x"), "120");
  }
}

// Figures across a clip's edge, and text inside, across and outside it.
void DrawAcrossTheClip(QPainter& painter) {
  PainterSurface s(painter, QRect(0, 0, 300, 200), 15, Colours::AsOnScreen);
  s.ClipColumns(1500, 3000);               // units 100..200
  s.Line(0, 300, 4485, 300, {255, 0, 0});  // cut at both edges
  s.Circle(1500, 1500, 300, {0, 255, 0});  // across the left edge: lines, cut
  s.Circle(2250, 1500, 150, {0, 255, 0});  // inside: a circle
  s.MoveTo(2250, 600);
  s.Print("in");
  s.MoveTo(2550, 900);
  s.Print("across the edge");  // only its letters inside
  s.MoveTo(1200, 1200);
  s.Print("left edge");
  s.MoveTo(300, 900);
  s.Print("out");  // left out
  s.EndClip();
  s.Line(0, 2850, 4485, 2850, {255, 0, 0});  // the whole area again
}

// A clip keeps what is drawn inside its columns on any paint device, an SVG's too, which
// clips nothing itself: lines are cut, a circle across an edge is drawn as its cut outline,
// a text across it as its letters wholly inside.
TEST(PainterSurfaceTest, AClipKeepsEveryFigureAndTextInsideItsColumns) {
  test::TempDir dir;
  for (SvgWriter writer : SvgWriters()) {
    SCOPED_TRACE(writer == SvgWriter::Ours ? "our SVG writer" : "Qt SVG");
    const std::string path = dir.File("clipped.svg");
    PaintSvg(writer, path, QSize(300, 200), DrawAcrossTheClip);
    const auto all = test::ReadSvg(path);
    const auto lines = test::SvgElementsNamed(all, "polyline");
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.front().attributes.at("points"), "100,20 200,20 ");
    EXPECT_EQ(lines.back().attributes.at("points"), "0,190 299,190 ");
    for (size_t i = 1; i + 1 < lines.size(); ++i)  // the cut circle's
      for (const QString& point : QString::fromStdString(lines[i].attributes.at("points"))
                                      .split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_GE(point.section(QLatin1Char(','), 0, 0).toDouble(), 100 - 1e-9);
    EXPECT_EQ(test::SvgElementsNamed(all, "circle").size(), 1u);
    const auto texts = test::SvgElementsNamed(all, "text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "in");
    EXPECT_TRUE(std::string("across the edge").starts_with(texts[1].text)) << texts[1].text;
    EXPECT_GT(texts[1].text.size(), 0u);
    EXPECT_LT(texts[1].text.size(), 6u);
    EXPECT_TRUE(std::string("left edge").ends_with(texts[2].text)) << texts[2].text;
    EXPECT_LT(texts[2].text.size(), 9u);
    EXPECT_GE(std::stod(texts[2].attributes.at("x")), 100);
  }
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  DrawAcrossTheClip(painter);
  painter.end();
  int yellowOutside = 0, yellowInside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      const bool yellow = image.pixel(x, y) == qRgb(255, 255, 0);
      (x >= 100 && x < 200 ? yellowInside : yellowOutside) += yellow;
    }
  EXPECT_EQ(yellowOutside, 0);
  EXPECT_GT(yellowInside, 10);
}

// The other side seen through: as on screen each colour is three eighths of the way from
// the black background to it; on white three eighths of the way from the paper to its ink,
// a light tint of the colour paper shows, never a dark mark.
TEST(PainterSurfaceTest, FaintFiguresStandAtLowContrastOnTheirPaper) {
  struct Case {
    Colours colours;
    Rgb colour, faint;
  };
  const Case cases[] = {
      {Colours::AsOnScreen, kPalette[14], {95, 95, 0}},
      {Colours::AsOnScreen, kPalette[7], {72, 72, 72}},
      {Colours::OnWhite, kPalette[14], {207, 207, 160}},  // olive on white
      {Colours::OnWhite, kPalette[7], {184, 184, 184}},   // dark grey on white
      {Colours::OnWhite, kPalette[12], {255, 160, 160}},  // red stays red: pink
  };
  for (const Case& c : cases) {
    const QImage image =
        Painted(QSize(20, 10), QRect(0, 0, 20, 10), c.colours, [&](PainterSurface& s) {
          s.SetFaint(true);
          s.Line(0, 37, 300, 37, c.colour);
          s.SetFaint(false);
          s.Line(0, 112, 300, 112, c.colour);
        });
    EXPECT_EQ(image.pixel(10, 2), ToQRgb(c.faint)) << int(c.colours) << " " << int(c.colour.r);
    EXPECT_EQ(image.pixel(10, 7), ToQRgb(InkColour(c.colour, c.colours)));
  }
}

#ifdef ORVANE_QT_SVG
// A figure as both writers must agree on it: its kind, where it stands, its colours and
// its text.
std::string Figure(const test::SvgElement& e) {
  static const char* const kKept[] = {"points", "x",  "y", "width", "height",
                                      "cx",     "cy", "r", "stroke"};
  static const char* const kFont[] = {"font-family", "font-size", "font-weight"};
  std::string text = e.name;
  const auto keep = [&](const char* name) {
    if (auto it = e.attributes.find(name); it != e.attributes.end())
      text += std::string(" ") + name + "=" + it->second;
  };
  for (const char* name : kKept) keep(name);
  if (e.name == "text")
    for (const char* name : kFont) keep(name);
  if (e.name == "text" || e.name == "rect")  // a text's fill is its colour, a box's its paper
    text += " fill=" + e.attributes.at("fill");
  return text + (e.text.empty() ? "" : " '" + e.text + "'");
}

std::vector<std::string> Figures(const std::string& path) {
  std::vector<std::string> figures;
  for (const test::SvgElement& e : test::ReadSvg(path))
    if (e.name != "svg" && e.name != "g" && e.name != "title" && e.name != "desc" &&
        e.name != "defs")
      figures.push_back(Figure(e));
  return figures;
}

// Where Qt SVG is there to compare with, our writer holds the same figures in the same
// order: the view drawn again through the painter surface, its paper, lines, boxes, circles
// and labels in the palette's colours.
TEST(PainterSurfaceTest, OurSvgWriterHoldsWhatQtSvgHolds) {
  test::TempDir dir;
  const auto draw = [](QPainter& painter) {
    PainterSurface s(painter, QRect(0, 0, 300, 200), 15, Colours::OnWhite);
    s.Clear();
    s.Line(150, 150, 2850, 1350, kPalette[12]);
    s.Box(300, 300, 1200, 900, kPalette[15]);
    s.Box(1000, 1000, 1003, 1003, kPalette[14]);  // widened to a pixel
    s.Circle(2000, 1500, 120, kPalette[10]);
    s.Line(0, 0, 450, 600, kPalette[7]);
    s.Print("U1.1 GND");
    DrawCutFigures(painter);
  };
  PaintSvg(SvgWriter::QtSvg, dir.File("qt.svg"), QSize(300, 200), draw);
  PaintSvg(SvgWriter::Ours, dir.File("ours.svg"), QSize(300, 200), draw);
  const std::vector<std::string> qt = Figures(dir.File("qt.svg"));
  ASSERT_GT(qt.size(), 10u);
  EXPECT_EQ(Figures(dir.File("ours.svg")), qt);
}
#endif

}  // namespace
}  // namespace orvane
