// A large board drawn through the draw index gives exactly the pixels of the plain redraw,
// which visits every record: at the fit, where the marks fall under a pixel, zoomed in,
// panned, turned, with marks set and cleared, on boards of several shapes.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/MarkPixels.h"
#include "probe/Highlights.h"
#include "qt/PainterSurface.h"
#include "qt/QImageSurface.h"
#include "render/Renderer.h"
#include "support/FakeShell.h"
#include "support/Records.h"
#include "view/Pan.h"
#include "view/SideViewChange.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {
namespace {

using test::Box;
using test::FakeShell;
using test::Nail;
using test::Pin;

const QSize kCanvas(320, 240);
constexpr double kWidth = 320 * 15, kHeight = 240 * 15;  // twips at 96 DPI

// The screen's surface as it is, but with no pixels to offer: the renderer then visits
// every record as the plain redraw does.
class PlainSurface : public QImageSurface {
 public:
  using QImageSurface::QImageSurface;
  PixelGrid Pixels() const override { return {}; }
};

// The screen's surface, keeping no pictures: painted with a fresh cache, it draws every
// layer of every painting afresh.
class FreshSurface : public QImageSurface {
 public:
  using QImageSurface::QImageSurface;
  bool KeepsPictures() const override { return false; }
};

// A small deterministic generator.
class Noise {
 public:
  double Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  uint64_t state_ = 11;
};

// Where the shape puts the k-th record, in twips of the canvas.
using Place = std::function<void(Noise&, double& x, double& y)>;

struct Shape {
  const char* what;
  Place place;
  double partSize;  // twips across a part box
};

Board MakeBoard(const Shape& shape) {
  Noise noise;
  Board b;
  b.Outline = {{0, 0, 0}, {kWidth, 0, 0}, {kWidth, kHeight, 0}, {0, kHeight, 0}, {0, 0, 0}};
  double x = 0, y = 0;
  for (int i = 0; i < 12000; ++i) {
    shape.place(noise, x, y);
    b.TopPins.push_back(Pin(x, y, "U" + std::to_string(i % 300), std::to_string(i)));
  }
  for (int i = 0; i < 6000; ++i) {
    shape.place(noise, x, y);
    b.TopNails.push_back(Nail(x, y, std::to_string(i + 1)));
  }
  for (int i = 0; i < 4500; ++i) {
    shape.place(noise, x, y);
    const double s = shape.partSize * (0.2 + noise.Next());
    b.TopParts.push_back(Box(x, y, x + s, y + s * 0.6, "R" + std::to_string(i)));
  }
  // Zoomed 50 times about (1234, 2345), this nail lies off the canvas's left edge, too far
  // for its diamond to show, but its label reaches onto the canvas.
  b.TopNails[5000].X = 1234 + (-400.0 - 1234) / 50, b.TopNails[5000].Y = 2345 + (300.0 - 2345) / 50;
  // A placeholder-like record in colour 0 that no list names, carrying its label.
  b.TopPins[4321].Colour = 0;
  b.BottomPins = b.TopPins, b.BottomNails = b.TopNails, b.BottomParts = b.TopParts;
  return b;
}

// One board drawn both ways, moved and marked alike: by the screen's redraws and by the
// plain redraw; or, with the other side shown too, by the screen's redraws and by a fresh
// painting each time (the panes' geometry needs the pixels).
class TwoViews {
 public:
  explicit TwoViews(const Board& board, SideView sides = SideView::OneSide)
      : indexed_(kCanvas),
        plain_(sides == SideView::OneSide
                   ? std::unique_ptr<QImageSurface>(std::make_unique<PlainSurface>(kCanvas))
                   : std::make_unique<FreshSurface>(kCanvas)),
        navA_(QSize(64, 48)),
        navB_(QSize(64, 48)),
        a_(indexed_, navA_, shellA_, nullptr),
        b_(*plain_, navB_, shellB_, nullptr),
        fresh_(sides != SideView::OneSide) {
    for (Viewer* v : {&a_, &b_}) {
      v->board = board;
      v->view.ShowTop = true;
      v->view.BoardScale = 400;  // marks of 3 twips: a fifth of a pixel
      v->view.ExtentX = v->view.ExtentY = 10;
      v->view.CentreX = kWidth / 2, v->view.CentreY = kHeight / 2;
      if (sides != SideView::OneSide) SetSideView(*v, sides);
    }
  }

  void Do(const std::function<void(Viewer&)>& step) {
    step(a_);
    step(b_);
  }
  void PartNames(bool shown) { a_.controls.chkShowPartName = b_.controls.chkShowPartName = shown; }

  // Redraws both and compares the canvases.
  void ExpectSame(const std::string& when) {
    if (fresh_) b_.drawCache = {};
    Do(RedrawBoard);
    ASSERT_EQ(indexed_.Image(), plain_->Image()) << when;
  }

 private:
  QImageSurface indexed_;
  std::unique_ptr<QImageSurface> plain_;
  QImageSurface navA_, navB_;
  FakeShell shellA_, shellB_;
  Viewer a_, b_;
  bool fresh_;
};

// Marks every step-th record of the shown pins and nails as a find does: a colour and the
// record's index in its list.
void Mark(Viewer& v, int step, int16_t colour) {
  for (size_t i = 0; i < ShownPins(v).size(); i += static_cast<size_t>(step)) {
    ShownPins(v)[i].Colour = colour;
    AppendHighlight(ShownPinHighlights(v), static_cast<int64_t>(i));
  }
  for (size_t i = 3; i < ShownNails(v).size(); i += static_cast<size_t>(step)) {
    ShownNails(v)[i].Colour = colour;
    AppendHighlight(ShownNailHighlights(v), static_cast<int64_t>(i));
  }
}

void ExpectSameThroughMoves(const Shape& shape, SideView sides = SideView::OneSide,
                            const std::function<void(Board&)>& change = nullptr) {
  SCOPED_TRACE(shape.what);
  Board board = MakeBoard(shape);
  if (change) change(board);
  TwoViews views(board, sides);
  views.ExpectSame("first redraw");
  views.ExpectSame("the same view again");
  views.Do([](Viewer& v) {
    Mark(v, 997, 10);
    ShownNails(v)[5000].Colour = 11;
    AppendHighlight(ShownNailHighlights(v), 5000);
  });
  views.ExpectSame("marked at the fit");
  views.Do([](Viewer& v) { PanBy(v, 7.5f, -22.5f); });
  views.ExpectSame("panned at the fit");
  views.Do([](Viewer& v) { ZoomAt(v, 50, 1234, 2345); });
  views.ExpectSame("zoomed 50 times");
  views.Do([](Viewer& v) { PanBy(v, -3000, 1500); });
  views.ExpectSame("panned zoomed");
  views.Do(TurnBoard);
  views.ExpectSame("turned zoomed");
  views.Do([](Viewer& v) { ClearPinNailHighlights(v); });
  views.ExpectSame("marks cleared on the other side");
  views.Do([](Viewer& v) { Mark(v, 1499, 12); });
  views.ExpectSame("the other side marked");
  views.Do([](Viewer& v) {
    ClearPinNailHighlights(v);
    Mark(v, 1000, 13);
    ClearPinNailHighlights(v);
    Mark(v, 1201, 11);
  });
  views.ExpectSame("marked, cleared and marked again between two redraws");
  for (int i = 0; i < 6; ++i) {
    views.Do([](Viewer& v) { ZoomAt(v, 0.5f, 2000, 1000); });
    views.ExpectSame("zoomed out " + std::to_string(i + 1));
  }
  views.Do(TurnBoard);
  views.ExpectSame("turned back");
  views.Do([](Viewer& v) { ClearPinNailHighlights(v); });
  views.ExpectSame("marks cleared");
  views.PartNames(true);
  views.ExpectSame("part names shown");
  views.PartNames(false);
  views.Do([](Viewer& v) { ZoomAt(v, 64, 0, 0); });
  views.ExpectSame("zoomed into a corner");
  if (sides == SideView::OneSide) return;
  views.Do([](Viewer& v) { ZoomAt(v, 1.0f / 64, 0, 0); });
  views.ExpectSame("zoomed out of the corner");
  views.Do([](Viewer& v) { SetSideView(v, SideView::OneSide); });
  views.Do([sides](Viewer& v) { SetSideView(v, sides); });
  views.ExpectSame("one side, then the sides again");
  views.Do([](Viewer& v) { PanBy(v, 15, 0); });
  views.ExpectSame("panned a pixel");
  views.Do([](Viewer& v) { PanBy(v, -15, 0); });
  views.ExpectSame("panned back");
}

TEST(IndexedDrawTest, SamePixelsAsThePlainRedrawOnBoardsOfSeveralShapes) {
  const Shape shapes[] = {
      {"evenly over the canvas",
       [](Noise& n, double& x, double& y) { x = n.Next() * kWidth, y = n.Next() * kHeight; }, 60},
      {"a long strip, on a placement grid",
       [](Noise& n, double& x, double& y) {
         x = std::round(n.Next() * 400) * kWidth / 400, y = kHeight / 2 + n.Next() * 90;
       },
       30},
      {"a dense cluster with far outliers and wide boxes",
       [](Noise& n, double& x, double& y) {
         const bool far = n.Next() < 0.01;
         x = far ? -1e6 + n.Next() * 3e6 : 2000 + n.Next() * 300;
         y = far ? -1e6 + n.Next() * 3e6 : 1500 + n.Next() * 200;
       },
       3000},
      {"all but on one spot",
       [](Noise& n, double& x, double& y) { x = 2400 + n.Next() * 1e-3, y = 1800; }, 10},
  };
  for (const Shape& shape : shapes) ExpectSameThroughMoves(shape);
}

// With the other side faint under the shown one or beside it, the screen's redraws, which
// keep the other side's layer, each side's frame and its pixels in a pane, paint exactly
// what a fresh painting paints.
TEST(IndexedDrawTest, SideViewsPaintWhatAFreshPaintingPaints) {
  const Shape even{
      "even", [](Noise& n, double& x, double& y) { x = n.Next() * kWidth, y = n.Next() * kHeight; },
      60};
  // The bottom side mirrored, as a board's other side lies, so that it shows beside the top.
  const auto mirrorBottom = [](Board& b) {
    for (auto& pin : b.BottomPins) pin.X = kWidth - pin.X;
    for (auto& nail : b.BottomNails) nail.X = kWidth - nail.X;
    for (auto& part : b.BottomParts) part.X1 = kWidth - part.X1, part.X2 = kWidth - part.X2;
  };
  for (const SideView sides : {SideView::SeeThrough, SideView::BothSides}) {
    SCOPED_TRACE(sides == SideView::SeeThrough ? "see-through" : "both sides");
    ExpectSameThroughMoves(even, sides, mirrorBottom);
  }
}

// A new board in place of the old keeps nothing of the old board's index.
TEST(IndexedDrawTest, ANewBoardIsDrawnAsItIs) {
  const Shape even{
      "even", [](Noise& n, double& x, double& y) { x = n.Next() * kWidth, y = n.Next() * kHeight; },
      60};
  const Board first = MakeBoard(even);
  TwoViews views(first);
  views.ExpectSame("the first board");
  // The same number of records, assigned into the same storage, each pin where another was.
  Board second = first;
  const size_t n = second.TopPins.size();
  for (size_t i = 0; i < n; ++i) {
    second.TopPins[i].X = first.TopPins[n - 1 - i].X;
    second.TopPins[i].Y = first.TopPins[(i * 7919) % n].Y;
  }
  views.Do([&](Viewer& v) { v.board = second; });
  views.ExpectSame("the second board");
}

// The pixels MarkPixels gives a mark or box are those the screen surface draws for it.
TEST(IndexedDrawTest, MarkPixelsAreTheScreenSurfacesPixels) {
  Noise noise;
  QImageSurface surface(QSize(40, 30));
  const PixelGrid grid = surface.Pixels();
  int asPixels = 0;
  for (int i = 0; i < 4000; ++i) {
    const float x = static_cast<float>(noise.Next() * 640 - 20);
    const float y = static_cast<float>(noise.Next() * 480 - 20);
    const float d = static_cast<float>(noise.Next() * (i % 2 ? 12 : 4));
    MarkPixels mark;
    surface.Clear();
    PixelBox box;
    QImage expected(surface.Image().size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    const auto set = [&](int column, int row) { expected.setPixel(column, row, 0xff00ff00u); };
    if (i % 3 == 0) {
      if (!CircleAsPixels(grid, x, y, d, mark)) continue;
      surface.Circle(x, y, d, {0, 255, 0});
    } else if (i % 3 == 1) {
      if (!DiamondAsPixels(grid, x, y, x - d, y - d, x + d, y + d, mark)) continue;
      surface.Diamond(x, y, x - d, y - d, x + d, y + d, {0, 255, 0});
    } else {
      // Boxes of either corner order, up to eight pixels a side.
      const float x2 = x + (d - 6) * 10, y2 = y + (3 - d) * 10;
      if (!BoxAsPixels(grid, x2, y2, x, y, box)) continue;
      surface.Box(x2, y2, x, y, {0, 255, 0});
      for (int c = box.left; c <= box.right; ++c) set(c, box.top), set(c, box.bottom);
      for (int r = box.top; r <= box.bottom; ++r) set(box.left, r), set(box.right, r);
    }
    ++asPixels;
    for (int k = 0; k < mark.count; ++k)
      set(mark.pixel[k] % grid.columns, mark.pixel[k] / grid.columns);
    mark = {};
    ASSERT_EQ(surface.Image(), expected) << x << ", " << y << " d " << d;
  }
  EXPECT_GT(asPixels, 1000);
}

// Through a pane, the pixels MarkPixels gives for the pane's grid, set as dots, are those
// the figure drawn through the pane covers on the surface.
TEST(IndexedDrawTest, APanesMarkPixelsAreThoseItsFiguresCover) {
  for (const PaneMode mode : {PaneMode::Left, PaneMode::Right}) {
    SCOPED_TRACE(mode == PaneMode::Left ? "left pane" : "right pane");
    Noise noise;
    QImageSurface figures(QSize(41, 30)), dots(QSize(41, 30));  // panes of 19 pixels
    PaneSurface onFigures(figures), onDots(dots);
    onFigures.SetMode(mode), onDots.SetMode(mode);
    const PixelGrid grid = onDots.Pixels();
    int asPixels = 0;
    for (int i = 0; i < 3000; ++i) {
      const float x = static_cast<float>(noise.Next() * 330 - 20);
      const float y = static_cast<float>(noise.Next() * 480 - 20);
      const float d = static_cast<float>(noise.Next() * (i % 2 ? 12 : 4));
      figures.Clear(), dots.Clear();
      MarkPixels mark;
      PixelBox box;
      std::vector<int32_t> pixels;
      if (i % 3 == 0) {
        if (!CircleAsPixels(grid, x, y, d, mark)) continue;
        onFigures.Circle(x, y, d, {0, 255, 0});
      } else if (i % 3 == 1) {
        if (!DiamondAsPixels(grid, x, y, x - d, y - d, x + d, y + d, mark)) continue;
        onFigures.Diamond(x, y, x - d, y - d, x + d, y + d, {0, 255, 0});
      } else {
        const float x2 = x + (d - 6) * 10, y2 = y + (3 - d) * 10;
        if (!BoxAsPixels(grid, x2, y2, x, y, box)) continue;
        onFigures.Box(x2, y2, x, y, {0, 255, 0});
        for (int c = box.left; c <= box.right; ++c)
          pixels.push_back(grid.Index(c, box.top)), pixels.push_back(grid.Index(c, box.bottom));
        for (int r = box.top; r <= box.bottom; ++r)
          pixels.push_back(grid.Index(box.left, r)), pixels.push_back(grid.Index(box.right, r));
      }
      ++asPixels;
      pixels.insert(pixels.end(), mark.pixel.begin(), mark.pixel.begin() + mark.count);
      std::sort(pixels.begin(), pixels.end());
      pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
      onDots.Dots(pixels.data(), pixels.size(), {0, 255, 0});
      ASSERT_EQ(figures.Image(), dots.Image()) << x << ", " << y << " d " << d;
    }
    EXPECT_GT(asPixels, 500);
  }
}

// Dots on paper are the screen's pixels: each one whole pixel square in its colour, with
// runs along a row, rectangles and columns merged.
TEST(IndexedDrawTest, PainterDotsCoverTheirPixelsAsTheScreenDoes) {
  QImageSurface screen(QSize(30, 20));
  QImage paper(QSize(30, 20), QImage::Format_RGB32);
  paper.fill(Qt::black);
  QPainter painter(&paper);
  PainterSurface surface(painter, QRect(QPoint(0, 0), paper.size()), 15, Colours::AsOnScreen);
  // Green: a run, a run broken at a row's end, a 2 x 2 block, a column of three, a corner.
  const std::vector<int32_t> green{0, 1, 2, 29, 30, 31, 100, 101, 130, 131, 200, 230, 260, 599};
  const std::vector<int32_t> magenta{76, 300, 3, 28, 102, 132};
  for (DrawingSurface* s : std::initializer_list<DrawingSurface*>{&surface, &screen}) {
    s->Dots(green.data(), green.size(), {0, 255, 0});
    s->Dots(magenta.data(), magenta.size(), {255, 0, 255});
  }
  painter.end();
  EXPECT_EQ(paper, screen.Image());
}

}  // namespace
}  // namespace orvane
