// Pixels of the QImage drawing surface at 96 DPI: 15 twips a pixel, pixel i covering
// twips [15 i, 15 i + 15).

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "qt/QImageSurface.h"

namespace orvane {
namespace {

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0},
    kBlue{0, 0, 255};

Rgb At(const QImageSurface& s, int x, int y) {
  const QRgb p = s.Image().pixel(x, y);
  return {static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
          static_cast<uint8_t>(qBlue(p))};
}

int CountOf(const QImageSurface& s, Rgb colour, QRect area);

void Dot(QImageSurface& s, int x, int y, Rgb colour) {
  const int32_t pixel = y * s.PixelSize().width() + x;
  s.Dots(&pixel, 1, colour);
}

// Pixels of the area that are not background black.
int Drawn(const QImageSurface& s, QRect area) {
  return area.width() * area.height() - CountOf(s, kBlack, area);
}

int CountOf(const QImageSurface& s, Rgb colour, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += At(s, x, y) == colour;
  return n;
}

TEST(QImageSurfaceTest, MeasuresItselfInTwipsAtItsDpi) {
  QImageSurface s(QSize(200, 100));
  EXPECT_EQ(s.Width(), 3000.0f);
  EXPECT_EQ(s.Height(), 1500.0f);
  QImageSurface hiDpi(QSize(200, 100), 192);
  EXPECT_EQ(hiDpi.Width(), 1500.0f);
  EXPECT_EQ(s.ForeColour(), kYellow);
  EXPECT_EQ(At(s, 10, 10), kBlack);
}

TEST(QImageSurfaceTest, LineCoversBothEndPixelsAndIsClipped) {
  QImageSurface s(QSize(200, 100));
  s.Line(150, 150, 1514, 150, kRed);  // pixels 10..100 of row 10
  EXPECT_EQ(CountOf(s, kRed, QRect(0, 0, 200, 100)), 91);
  EXPECT_EQ(At(s, 10, 10), kRed);
  EXPECT_EQ(At(s, 100, 10), kRed);
  EXPECT_EQ(At(s, 101, 10), kBlack);
  EXPECT_EQ(s.CurrentX(), 1514.0f);
  // A diagonal from far off the image crosses it corner to corner.
  s.Line(-15e6f, -15e6f, 15e6f, 15e6f, kGreen);
  EXPECT_EQ(At(s, 0, 0), kGreen);
  EXPECT_EQ(At(s, 99, 99), kGreen);
  EXPECT_EQ(At(s, 150, 99), kBlack);
  // Under a pixel long: one pixel.
  s.Line(1503, 603, 1510, 607, kYellow);
  EXPECT_EQ(CountOf(s, kYellow, QRect(0, 0, 200, 100)), 1);
  EXPECT_EQ(At(s, 100, 40), kYellow);
  // Wholly outside, or not a number: nothing, and no harm.
  s.Line(-100, 50, -10, 500, kYellow);
  s.Line(std::numeric_limits<float>::infinity(), 0, 0, 0, kYellow);
  EXPECT_EQ(CountOf(s, kYellow, QRect(0, 0, 200, 100)), 1);
}

TEST(QImageSurfaceTest, BoxIsAnOutlineBetweenItsCorners) {
  QImageSurface s(QSize(200, 100));
  s.Box(450, 600, 150, 150, kGreen);  // pixels 10..30 by 10..40
  EXPECT_EQ(At(s, 10, 10), kGreen);
  EXPECT_EQ(At(s, 30, 40), kGreen);
  EXPECT_EQ(At(s, 20, 40), kGreen);
  EXPECT_EQ(At(s, 20, 20), kBlack);
  EXPECT_EQ(CountOf(s, kGreen, QRect(0, 0, 200, 100)), 2 * 21 + 2 * 29);
  EXPECT_EQ(s.CurrentX(), 150.0f);
  EXPECT_EQ(s.CurrentY(), 150.0f);
}

TEST(QImageSurfaceTest, CircleIsARingOfTheRadiusAndATinyOneAPixel) {
  QImageSurface s(QSize(200, 100));
  s.Circle(1507, 757, 150, kRed);  // centre pixel (100, 50), radius 10 pixels
  EXPECT_EQ(At(s, 110, 50), kRed);
  EXPECT_EQ(At(s, 90, 50), kRed);
  EXPECT_EQ(At(s, 100, 40), kRed);
  EXPECT_EQ(At(s, 100, 60), kRed);
  EXPECT_EQ(At(s, 100, 50), kBlack);
  EXPECT_EQ(At(s, 111, 50), kBlack);
  EXPECT_EQ(CountOf(s, kRed, QRect(0, 0, 200, 100)), CountOf(s, kRed, QRect(90, 40, 21, 21)));
  s.Circle(30, 30, 5, kGreen);
  EXPECT_EQ(CountOf(s, kGreen, QRect(0, 0, 200, 100)), 1);
  EXPECT_EQ(At(s, 2, 2), kGreen);
  // A circle round the whole image, and one across its edge.
  s.Circle(1500, 750, 15e7f, kYellow);
  s.Circle(0, 750, 300, kYellow);
  EXPECT_EQ(At(s, 20, 50), kYellow);
  EXPECT_EQ(s.CurrentX(), 0.0f);
}

TEST(QImageSurfaceTest, PrintPutsTheTextsTopLeftAtTheCurrentPosition) {
  QImageSurface s(QSize(200, 100));
  s.Line(0, 0, 300, 450, kBlack);  // current position: pixel (20, 30)
  s.Print("WWW");
  EXPECT_GT(CountOf(s, kYellow, QRect(20, 30, 60, 20)), 10);
  EXPECT_EQ(Drawn(s, QRect(0, 0, 200, 30)), 0);
  EXPECT_EQ(Drawn(s, QRect(0, 0, 20, 100)), 0);
  EXPECT_EQ(Drawn(s, QRect(0, 50, 200, 50)), 0);  // one line of 12 point text
  const int drawn = Drawn(s, QRect(0, 0, 200, 100));
  s.SetForeColour(kGreen);
  s.Line(0, 0, -3000, 750, kBlack);
  s.Print("WWW");  // wholly off the left edge
  EXPECT_EQ(Drawn(s, QRect(0, 0, 200, 100)), drawn);
}

// The rows that hold any drawing.
int DrawnRows(const QImageSurface& s) {
  int rows = 0;
  for (int y = 0; y < s.PixelSize().height(); ++y)
    rows += Drawn(s, QRect(0, y, s.PixelSize().width(), 1)) > 0;
  return rows;
}

TEST(QImageSurfaceTest, TextSizeFollowsTheDpi) {
  QImageSurface normal(QSize(100, 100)), doubled(QSize(200, 200), 192);
  normal.Print("H");
  doubled.Print("H");
  const int rows = DrawnRows(normal);
  EXPECT_GE(rows, 9);  // the capital height of 12 point at 96 DPI
  EXPECT_NEAR(DrawnRows(doubled), 2 * rows, 2);
}

TEST(QImageSurfaceTest, PaintPictureWithANegativeSourceWidthMirrors) {
  QImageSurface source(QSize(40, 20));
  source.Line(0, 0, 0, 300, kRed);        // column 0
  source.Line(150, 0, 150, 300, kGreen);  // column 10
  QImageSurface s(QSize(100, 50));
  s.PaintPicture(source.Snapshot(), 0, 0, 600, 300, 600, 0, -600, 300);
  EXPECT_EQ(At(s, 39, 5), kRed);
  EXPECT_EQ(At(s, 29, 5), kGreen);
  EXPECT_EQ(At(s, 0, 5), kBlack);
  EXPECT_EQ(CountOf(s, kRed, QRect(0, 0, 100, 50)), 20);
  // Unmirrored, scaled to twice the size at pixel (50, 0).
  s.PaintPicture(source.Snapshot(), 750, 0, 1200, 600, 0, 0, 600, 300);
  EXPECT_EQ(At(s, 50, 10), kRed);
  EXPECT_EQ(At(s, 51, 10), kRed);
  EXPECT_EQ(At(s, 70, 10), kGreen);
}

TEST(QImageSurfaceTest, ClearRestoresTheBackgroundPictureOrColour) {
  QImageSurface s(QSize(100, 50));
  s.Line(0, 150, 1485, 150, kRed);
  const PictureRef board = s.Snapshot();
  s.SetBackgroundPicture(board);
  s.Line(0, 300, 1485, 300, kGreen);
  s.Clear();
  EXPECT_EQ(At(s, 50, 10), kRed);
  EXPECT_EQ(At(s, 50, 20), kBlack);
  EXPECT_EQ(s.CurrentX(), 0.0f);
  // The snapshot is a copy: drawing on goes on without changing it.
  s.Line(0, 450, 1485, 450, kGreen);
  s.Clear();
  EXPECT_EQ(At(s, 50, 30), kBlack);
  s.SetBackgroundPicture(nullptr);
  s.SetBackColour(kGreen);
  s.Clear();
  EXPECT_EQ(At(s, 50, 10), kGreen);
  // Setting a picture shows it at once.
  s.SetBackgroundPicture(board);
  EXPECT_EQ(At(s, 50, 10), kRed);
  EXPECT_EQ(At(s, 50, 20), kBlack);
}

// A clip to the columns 50..99 (one pane of a split canvas) keeps every figure, text and
// picture inside them, whatever crosses their edges; Clear still erases the whole image and
// EndClip draws on all of it again.
TEST(QImageSurfaceTest, AClipKeepsEverythingInsideItsColumns) {
  QImageSurface s(QSize(200, 100));
  const auto draw = [](QImageSurface& on) {
    on.Line(0, 150, 2985, 150, kRed);                      // across both edges
    on.Box(600, 300, 1800, 600, kGreen);                   // across both edges
    on.Circle(750, 900, 150, kGreen);                      // across the left edge
    on.Diamond(1490, 1205, 1486, 1201, 1499, 1214, kRed);  // a dot left of the right edge
    on.Diamond(1505, 1205, 1501, 1201, 1514, 1214, kRed);  // a dot right of it
    on.MoveTo(1300, 900);
    on.Print("U1.1 GND");  // from inside across the right edge
  };
  s.ClipColumns(750, 1500);
  draw(s);
  QImage green(200, 10, QImage::Format_RGB32);
  green.fill(Qt::green);
  const auto picture = std::make_shared<QImagePicture>(green);
  s.PaintPicture(picture, 0, 1350, 3000, 150, 0, 0, 3000, 150);  // rows 90..99, every column
  EXPECT_EQ(Drawn(s, QRect(0, 0, 50, 100)), 0);
  EXPECT_EQ(Drawn(s, QRect(100, 0, 100, 100)), 0);
  EXPECT_EQ(At(s, 50, 10), kRed);
  EXPECT_EQ(At(s, 99, 10), kRed);
  EXPECT_EQ(At(s, 99, 80), kRed);
  EXPECT_EQ(At(s, 75, 95), kGreen);
  EXPECT_GT(CountOf(s, kYellow, QRect(87, 60, 13, 25)), 0);  // the text's part inside
  s.Clear();
  EXPECT_EQ(Drawn(s, QRect(0, 0, 200, 100)), 0);
  s.EndClip();
  draw(s);
  EXPECT_EQ(At(s, 10, 10), kRed);
  EXPECT_GT(CountOf(s, kYellow, QRect(100, 60, 100, 25)), 0);
}

// Drawn faint, every colour stands three eighths of the way from the background to it.
TEST(QImageSurfaceTest, FaintDrawsAtLowContrastAgainstTheBackground) {
  QImageSurface s(QSize(200, 100));
  s.SetFaint(true);
  s.Line(0, 150, 2985, 150, kYellow);
  const int32_t dot = 50 * 200 + 20;
  s.Dots(&dot, 1, kGreen);
  s.SetFaint(false);
  s.Line(0, 300, 2985, 300, kYellow);
  EXPECT_EQ(At(s, 10, 10), (Rgb{95, 95, 0}));
  EXPECT_EQ(At(s, 20, 50), (Rgb{0, 95, 0}));
  EXPECT_EQ(At(s, 10, 20), kYellow);
  QImageSurface grey(QSize(20, 20));
  grey.SetBackColour({64, 64, 64});
  grey.Clear();
  grey.SetFaint(true);
  grey.Line(0, 15, 285, 15, {255, 255, 255});
  EXPECT_EQ(At(grey, 5, 1), (Rgb{135, 135, 135}));
}

// Erasing to a picture gives its pixels exactly, whether few of them differ from the
// background (set one by one over the filled background) or many (copied whole), and
// whatever the background colour is when it is shown.
TEST(QImageSurfaceTest, ErasingToAPictureGivesItsPixelsExactly) {
  struct Case {
    const char* name;
    int lines;  // horizontal lines across the picture, one every other row from the top
    Rgb back;   // the background colour when the picture is shown
  };
  for (const Case& c : {Case{"a few figures", 3, kBlack}, Case{"most pixels", 40, kBlack},
                        Case{"another background", 3, kGreen}}) {
    SCOPED_TRACE(c.name);
    QImageSurface s(QSize(100, 50));
    for (int i = 0; i < c.lines; ++i) s.Line(0, 30.0f * i, 1485, 30.0f * i, kRed);
    s.Circle(700, 600, 4, kYellow);
    s.Line(1485, 0, 1485, 735, kGreen);
    const PictureRef picture = s.Snapshot();
    const QImage want = s.Image().copy();
    s.SetBackColour(c.back);
    for (int pass = 0; pass < 2; ++pass) {  // the second finds what the first worked out
      s.Line(0, 15, 1485, 700, kYellow);
      s.SetBackgroundPicture(picture);
      EXPECT_TRUE(s.Image() == want) << "pass " << pass;
      s.SetBackgroundPicture(nullptr);
    }
  }
}

// A picture of at most four colours with more than a few of its pixels lit is written
// back from two bits a pixel; one of more colours, or of few lit pixels, otherwise. Each
// way gives its pixels exactly, at widths that do and do not fill the last byte of a row.
TEST(QImageSurfaceTest, ErasingToAPictureOfAFewColoursGivesItsPixelsExactly) {
  struct Case {
    const char* name;
    void (*draw)(QImageSurface&);
    Rgb back;  // the background colour when the picture is shown
  };
  const Case cases[] = {
      {"every pixel lit",
       [](QImageSurface& s) {
         s.SetBackColour(kRed);
         s.Clear();
         s.Line(0, 0, 1485, 735, kYellow);
       },
       kBlack},
      {"runs across the rows' ends",
       [](QImageSurface& s) {
         for (int row = 0; row < 50; row += 2) s.Line(0, 15.0f * row, 1500, 15.0f * row, kGreen);
       },
       kBlack},
      {"one-pixel marks at the rows' ends, in three colours",
       [](QImageSurface& s) {
         const int last = s.PixelSize().width() - 1;
         for (int y = 0; y < s.PixelSize().height(); ++y)
           for (int x = 0; x <= last; ++x)
             if ((x + y) % 3 == 0 || x == last) Dot(s, x, y, (x + y) % 2 ? kRed : kYellow);
         Dot(s, last, 0, kGreen);
       },
       kBlack},
      {"a fifth colour",
       [](QImageSurface& s) {
         for (int row = 0; row < 50; row += 2) s.Line(0, 15.0f * row, 1500, 15.0f * row, kGreen);
         Dot(s, 0, 1, kRed), Dot(s, 1, 1, kYellow), Dot(s, 2, 1, kBlue);
       },
       kBlack},
      {"another background",
       [](QImageSurface& s) {
         for (int row = 0; row < 50; row += 2) s.Line(0, 15.0f * row, 1500, 15.0f * row, kRed);
       },
       kGreen},
  };
  for (const Case& c : cases) {
    for (const int width : {100, 101, 3}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(width) + " wide");
      QImageSurface s(QSize(width, 50));
      c.draw(s);
      const PictureRef picture = s.Snapshot();
      const QImage want = s.Image().copy();
      s.SetBackColour(c.back);
      for (int pass = 0; pass < 2; ++pass) {  // the second finds what the first worked out
        s.Line(0, 15, 1485, 700, kBlue);
        s.SetBackgroundPicture(picture);
        EXPECT_TRUE(s.Image() == want) << "pass " << pass;
        s.SetBackgroundPicture(nullptr);
      }
    }
  }
}

TEST(QImageSurfaceTest, ResizeKeepsTheDrawingAndLeavesNewAreaBlank) {
  QImageSurface s(QSize(100, 50));
  s.SetBackColour(kGreen);
  s.Line(0, 150, 1485, 150, kRed);
  s.Resize(QSize(200, 80));
  EXPECT_EQ(s.Width(), 3000.0f);
  EXPECT_EQ(At(s, 99, 10), kRed);
  EXPECT_EQ(At(s, 100, 10), kGreen);
  EXPECT_EQ(At(s, 10, 60), kGreen);
  s.Line(0, 1050, 2985, 1050, kRed);  // drawing reaches the new area
  EXPECT_EQ(At(s, 199, 70), kRed);
  s.Resize(QSize(40, 20));
  EXPECT_EQ(At(s, 39, 10), kRed);
}

}  // namespace
}  // namespace orvane
