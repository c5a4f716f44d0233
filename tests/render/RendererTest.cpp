// The board layers of RedrawBoard and PanBy, through a recording surface.

#include <gtest/gtest.h>

#include <algorithm>

#include "RendererFixture.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

using RendererTest = RendererFixture;

std::vector<RecordingSurface::Op> Ops(const RecordingSurface& s) {
  std::vector<RecordingSurface::Op> ops;
  for (const auto& c : s.calls) ops.push_back(c.op);
  return ops;
}

TEST_F(RendererTest, RedrawClearsThenDrawsOutlinePinsPartsNailsInThatOrder) {
  v.board.Outline = {{100, 100}, {900, 100}, {900, 500}};
  v.board.TopPins = {Pin(200, 200, "U1", "1", "")};
  v.board.TopParts = {Box(150, 150, 250, 250)};
  v.board.TopNails = {Nail(300, 300, "7", "", "", "")};
  canvas.background = std::make_shared<RecordedPicture>(99);
  RedrawBoard(v);
  EXPECT_EQ(Ops(canvas),
            (std::vector<Op>{Op::SetBackground, Op::Clear, Op::Line, Op::Line, Op::Circle, Op::Box,
                             Op::Line, Op::Line, Op::Line, Op::Line}));
  EXPECT_EQ(canvas.background, nullptr);
  // The navigator comes last, on its own surface.
  EXPECT_EQ(Ops(navigator), (std::vector<Op>{Op::Clear, Op::SetBackground, Op::Box}));
}

// A part box's edge runs through a found pin: the pin is drawn again over the box (and a
// marked nail again over the other nails), the plain ones only once.
TEST_F(RendererTest, HighlightedPinsAndNailsAreDrawnAgainOverTheBoxes) {
  v.board.TopPins = {Pin(200, 150, "U1", "1", "", 10), Pin(220, 250, "U1", "1", "")};
  v.board.TopParts = {Box(150, 150, 250, 250)};
  v.board.TopNails = {Nail(300, 300, "7", "", "", "", 13), Nail(300, 300, "7", "", "", "")};
  RedrawBoard(v);
  const std::vector<Op> ops = Ops(canvas);
  const auto box = std::find(ops.begin(), ops.end(), Op::Box);
  ASSERT_NE(box, ops.end());
  EXPECT_EQ(std::count(box, ops.end(), Op::Circle), 1);
  const auto circles = canvas.Calls(Op::Circle);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles.back().x1, 200.0f);
  EXPECT_EQ(circles.back().y1, 150.0f);
  EXPECT_EQ(circles.back().colour, PaletteColour(10));
  const auto lines = canvas.Calls(Op::Line);
  // Two nails, the leader of the nail's label (moved off the pin's), then the marked nail
  // again over the labels.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[8].colour, canvas.ForeColour());
  EXPECT_EQ(lines.back().colour, PaletteColour(13));
  EXPECT_EQ(canvas.Calls(Op::Print).size(), 2u);  // their labels once, from the first pass
}

TEST_F(RendererTest, OutlineIsAnOpenPolylineInPureRed) {
  v.board.Outline = {{0, 0, 5}, {100.25, 0}, {100.25, 50}, {0, 50}};
  DrawOutline(v);
  const auto lines = canvas.Calls(Op::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].x2, 100.25f);
  EXPECT_EQ(lines[2].x1, 100.25f);
  EXPECT_EQ(lines[2].y1, 50.0f);
  EXPECT_EQ(lines[2].x2, 0.0f);  // the last point, not back to the first
  for (const auto& line : lines) EXPECT_EQ(line.colour, (Rgb{255, 0, 0}));

  canvas.calls.clear();
  v.board.Outline = {{10, 10}};
  DrawOutline(v);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(RendererTest, PinsAreDrawnOnlyWithTheirCentreStrictlyInsideTheCanvas) {
  struct Case {
    double x, y;
    bool drawn;
  };
  const Case cases[] = {
      {0, 100, false},
      {9000, 100, false},
      {100, 0, false},
      {100, 6000, false},
      {-5, 100, false},
      {100, 6001, false},
      {1e-9, 1e-9, true},
      {8999.999, 5999.999, true},
      {4500, 3000, true},
      // Below the width in double precision, equal to it in single precision.
      {8999.9999999, 100, false},
      {100, 5999.9999999, false},
  };
  for (const Case& c : cases) {
    canvas.calls.clear();
    // Highlighted, so that a drawn pin is also labelled.
    v.board.TopPins = {Pin(c.x, c.y, "U1", "1", "", 10)};
    DrawPins(v);
    EXPECT_EQ(canvas.Calls(Op::Circle).size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
    EXPECT_EQ(canvas.Calls(Op::Print).size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
  }
}

TEST_F(RendererTest, PinIsACircleOfTheMarkSizeLabelledOnlyWhenNotInItsNormalColour) {
  v.view.BoardScale = 1000;  // mark size 7.6923... twips
  v.board.TopPins = {Pin(1000.3, 2000.6, "U1", "1", ""), Pin(3000, 1000, "R17", "A2", "", 12)};
  v.board.BottomPins = {Pin(500, 500, "J9", "9", "", 10)};
  DrawPins(v);
  const auto circles = canvas.Calls(Op::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].x1, static_cast<float>(1000.3));
  EXPECT_EQ(circles[0].y1, static_cast<float>(2000.6));
  EXPECT_EQ(circles[0].x2, static_cast<float>(1000.0 / 130.0));
  EXPECT_EQ(circles[0].colour, (Rgb{192, 192, 192}));
  EXPECT_EQ(circles[1].colour, (Rgb{255, 0, 0}));
  const auto prints = canvas.Calls(Op::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "R17.A2");
  EXPECT_EQ(prints[0].x1, 3000.0f);  // top-left corner at the pin centre
  EXPECT_EQ(prints[0].y1, 1000.0f);

  // The bottom side draws the bottom pins only.
  canvas.calls.clear();
  v.view.ShowTop = false;
  DrawPins(v);
  ASSERT_EQ(canvas.Calls(Op::Circle).size(), 1u);
  EXPECT_EQ(canvas.Calls(Op::Print)[0].text, "J9.9");
}

TEST_F(RendererTest, PartBoxRunsFromItsSecondCornerToItsFirstWhereTheNameGoes) {
  v.board.TopParts = {Box(100, 200, 300, 400), Box(500, 600, 700, 800, "C3", 10),
                      Box(-900, -900, -800, -800, "OFF", 10)};
  DrawParts(v);
  const auto boxes = canvas.Calls(Op::Box);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ((std::array{boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
            (std::array{300.0f, 400.0f, 100.0f, 200.0f}));
  EXPECT_EQ(boxes[1].colour, (Rgb{0, 255, 0}));
  // Highlighted boxes are named, off the canvas too (the surface clips).
  const auto prints = canvas.Calls(Op::Print);
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_EQ(prints[0].text, "C3");
  EXPECT_EQ(prints[0].x1, 500.0f);
  EXPECT_EQ(prints[0].y1, 600.0f);
  EXPECT_EQ(prints[1].text, "OFF");

  canvas.calls.clear();
  v.controls.chkShowPartName = true;
  DrawParts(v);
  EXPECT_EQ(canvas.Calls(Op::Print).size(), 3u);
}

TEST_F(RendererTest, AfterATurnThePartNameStartsAtTheTopRightCorner) {
  v.board.TopParts = {Box(100, 200, 300, 400)};
  v.board.BottomParts = {Box(1000, 2000, 1500, 2500, "R1")};
  v.controls.chkShowPartName = true;
  TurnBoard(v);  // mirrors about X = 4500 and shows the bottom side
  DrawParts(v);
  const auto boxes = canvas.Calls(Op::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, 7500.0f);  // X2 mirrored: now the left edge
  EXPECT_EQ(boxes[0].x2, 8000.0f);  // X1 mirrored: now the right edge
  const auto prints = canvas.Calls(Op::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "R1");
  EXPECT_EQ(prints[0].x1, 8000.0f);
  EXPECT_EQ(prints[0].y1, 2000.0f);
}

TEST_F(RendererTest, NailIsADiamondFromItsTopCornerAnticlockwiseLabelledThere) {
  v.view.BoardScale = 1000;
  const double x = 1000.3, y = 2000.6;
  v.board.TopNails = {Nail(x, y, "N42", "", "", "", 12)};
  DrawNails(v);
  const double d = static_cast<float>(1000.0 / 130.0);
  const auto f = [](double value) { return static_cast<float>(value); };
  const std::array<std::array<float, 4>, 4> expected{{
      {f(x), f(y - d), f(x - d), f(y)},
      {f(x - d), f(y), f(x), f(y + d)},
      {f(x), f(y + d), f(x + d), f(y)},
      {f(x + d), f(y), f(x), f(y - d)},
  }};
  const auto lines = canvas.Calls(Op::Line);
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((std::array{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}), expected[i])
        << "line " << i;
    EXPECT_EQ(lines[i].colour, (Rgb{255, 0, 0}));
  }
  const auto prints = canvas.Calls(Op::Print);
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, "N42");
  EXPECT_EQ(prints[0].x1, f(x));
  EXPECT_EQ(prints[0].y1, f(y - d));
}

TEST_F(RendererTest, NailsAreNotCulledAndShownSideOnly) {
  v.board.TopNails = {Nail(0, 0, "7", "", "", ""), Nail(-50000, 3000, "FAR", "", "", "", 10)};
  v.board.BottomNails = {Nail(100, 100, "7", "", "", ""), Nail(200, 200, "7", "", "", ""),
                         Nail(300, 300, "7", "", "", "")};
  DrawNails(v);
  EXPECT_EQ(canvas.Calls(Op::Line).size(), 8u);
  // A highlighted nail off the canvas still prints its label, which the surface clips.
  ASSERT_EQ(canvas.Calls(Op::Print).size(), 1u);
  EXPECT_EQ(canvas.Calls(Op::Print)[0].text, "FAR");
  canvas.calls.clear();
  v.view.ShowTop = false;
  DrawNails(v);
  EXPECT_EQ(canvas.Calls(Op::Line).size(), 12u);
}

TEST_F(RendererTest, NormalColoursAndNoPartNamesShowNoText) {
  v.board.Outline = {{0, 0}, {9000, 6000}};
  v.board.TopPins = {Pin(100, 100, "U1", "1", ""), Pin(200, 200, "U1", "1", "")};
  v.board.TopParts = {Box(50, 50, 250, 250)};
  v.board.TopNails = {Nail(400, 400, "7", "", "", "")};
  RedrawBoard(v);
  EXPECT_TRUE(canvas.Calls(Op::Print).empty());
}

TEST_F(RendererTest, PlaceholderRecordsAreDrawnInColourZero) {
  // A side whose tables had no rows holds one all-zero record; after a pan it is drawn.
  v.board.TopPins = {PinRecord{}};
  v.board.TopParts = {PartBox{}};
  v.board.TopNails = {NailRecord{}};
  PanBy(v, 450, 5025);
  ASSERT_EQ(canvas.Calls(Op::Circle).size(), 1u);
  EXPECT_EQ(canvas.Calls(Op::Circle)[0].colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(canvas.Calls(Op::Box)[0].colour, (Rgb{0, 0, 0}));
  EXPECT_EQ(canvas.Calls(Op::Line)[0].colour, (Rgb{0, 0, 0}));
  // Colour 0 differs from the normal colour, so the records are labelled (with "." and
  // empty names, as the record holds).
  EXPECT_EQ(canvas.Calls(Op::Print).size(), 3u);
}

TEST_F(RendererTest, PanShiftsEveryArrayAndTheCentreInDoublePrecisionThenRedraws) {
  v.board.Outline = {{1, 2, 3}};
  v.board.TopPins = {Pin(10, 20, "U1", "1", "")};
  v.board.BottomPins = {Pin(30, 40, "U1", "1", "")};
  v.board.TopParts = {Box(1, 2, 3, 4)};
  v.board.BottomParts = {Box(5, 6, 7, 8)};
  v.board.TopNails = {Nail(50, 60, "7", "", "", "")};
  v.board.BottomNails = {Nail(70, 80, "7", "", "", "")};
  v.view.CentreX = 100, v.view.CentreY = 200;
  const float dx = 0.1f, dy = -1e-3f;
  const double x = dx, y = dy;
  PanBy(v, dx, dy);
  const Board& b = v.board;
  EXPECT_EQ(b.Outline[0].X, 1 + x);
  EXPECT_EQ(b.Outline[0].Y, 2 + y);
  EXPECT_EQ(b.Outline[0].R, 3);
  EXPECT_EQ(b.TopPins[0].X, 10 + x);
  EXPECT_EQ(b.BottomPins[0].Y, 40 + y);
  EXPECT_EQ(b.TopParts[0].X1, 1 + x);
  EXPECT_EQ(b.TopParts[0].Y2, 4 + y);
  EXPECT_EQ(b.BottomParts[0].X2, 7 + x);
  EXPECT_EQ(b.BottomParts[0].Y1, 6 + y);
  EXPECT_EQ(b.TopNails[0].X, 50 + x);
  EXPECT_EQ(b.BottomNails[0].Y, 80 + y);
  EXPECT_EQ(v.view.CentreX, 100 + x);
  EXPECT_EQ(v.view.CentreY, 200 + y);
  EXPECT_EQ(canvas.Calls(Op::Clear).size(), 1u);
}

TEST_F(RendererTest, PanByNothingRedrawsWithoutMoving) {
  v.board.Outline = {{0.1, 0.2}, {900.3, 600.7}};
  v.board.TopPins = {Pin(1234.5678, 2345.6789, "U1", "1", "")};
  v.view.CentreX = 4500.25, v.view.CentreY = 3000.75;
  const Board before = v.board;
  PanBy(v, 0, 0);
  EXPECT_EQ(v.board.Outline[1].X, before.Outline[1].X);
  EXPECT_EQ(v.board.TopPins[0].X, before.TopPins[0].X);
  EXPECT_EQ(v.board.TopPins[0].Y, before.TopPins[0].Y);
  EXPECT_EQ(v.view.CentreX, 4500.25);
  EXPECT_EQ(v.view.CentreY, 3000.75);
  EXPECT_EQ(canvas.Calls(Op::Clear).size(), 1u);
  EXPECT_EQ(canvas.Calls(Op::Line).size(), 1u);
  EXPECT_EQ(canvas.Calls(Op::Circle).size(), 1u);
}

}  // namespace
}  // namespace orvane::test
