/*
 * Checks which pin, nail or part a press hits, and what a probe leaves behind: the index in the
 * side's highlight text, the record's colour and the status text. The first tests call the hit and
 * readout functions directly; the later ones set the press point in the gesture state and run a
 * whole probe. ProbePinsAndNails clears the old highlights even when it hits nothing, while
 * ProbeParts leaves them alone on a miss. In these tests colour 7 is an unmarked record and 10 a
 * marked one.
 */
#include "probe/Probe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ProbeRig.h"

namespace orvane::test {
namespace {

// The next float upwards, the closest a press can come to a bound from above; a fixed small step
// could vanish in rounding at 5000 or skip past the case at 100.
float Above(float x) {
  return std::nextafter(x, 1e30f);
}
float Below(float x) {
  return std::nextafter(x, -1e30f);
}

struct MarkCase {
  const char* what;
  double x, y, r;
  float px, py;
  bool hit;
};

TEST(HitsMark, OpenSquareWithEachBoundNarrowedToFloat) {
  // With r = 250 / 130 the bounds about 5000 are not floats: X - r narrows upwards and
  // X + r downwards, so a press at the narrowed bound lies inside in double arithmetic
  // and still is no hit.
  const double r = 250.0 / 130.0;
  const float lo = static_cast<float>(5000 - r), hi = static_cast<float>(5000 + r);
  // These two checks hold up the narrowed cases below: if a bound had rounded the other way, a
  // press on it would be outside in double arithmetic as well, and the case would not show that
  // the bound is narrowed.
  ASSERT_LT(5000 - r, static_cast<double>(lo));
  ASSERT_GT(5000 + r, static_cast<double>(hi));
  // With r = 1 about 100 the hit range is 99 to 101 with both ends left out. The corner case at
  // (100.9, 99.1) is about 1.27 from the centre, beyond r as a distance but within it on each
  // axis.
  const MarkCase cases[] = {
      {"centre", 100, 100, 1, 100, 100, true},
      {"exactly r left", 100, 100, 1, 99, 100, false},
      {"just inside left", 100, 100, 1, Above(99), 100, true},
      {"exactly r right", 100, 100, 1, 101, 100, false},
      {"just inside right", 100, 100, 1, Below(101), 100, true},
      {"exactly r above", 100, 100, 1, 100, 99, false},
      {"exactly r below", 100, 100, 1, 100, 101, false},
      {"corner of the square, off the circle", 100, 100, 1, 100.9f, 99.1f, true},
      {"narrowed left bound", 5000, 5000, r, lo, 5000, false},
      {"inside narrowed left bound", 5000, 5000, r, Above(lo), 5000, true},
      {"narrowed right bound", 5000, 5000, r, hi, 5000, false},
      {"narrowed top bound", 5000, 5000, r, 5000, lo, false},
      {"narrowed bottom bound", 5000, 5000, r, 5000, hi, false},
      {"inside narrowed bottom bound", 5000, 5000, r, 5000, Below(hi), true},
  };
  for (const auto& c : cases) EXPECT_EQ(HitsMark(c.x, c.y, c.r, c.px, c.py), c.hit) << c.what;
}

struct BoxCase {
  const char* what;
  PartBox box;
  bool showTop;
  float px, py;
  bool hit;
};

TEST(HitsPartBox, StrictlyInsideAndMirroredOnTheBottomSide) {
  const double edge = 5000 - 250.0 / 130.0;  // narrows upwards to a float
  const float narrowed = static_cast<float>(edge);
  ASSERT_LT(edge, static_cast<double>(narrowed));
  // A bottom box is stored with X1 greater than X2, and showTop decides which of them is the lower
  // bound. Box(30, 20, 10, 40) spans 10 to 30 on the bottom; read as a top box it would need x
  // above 30 and below 10, so nothing hits it.
  const BoxCase cases[] = {
      {"inside", Box(10, 20, 30, 40), true, 15, 25, true},
      {"on the left edge", Box(10, 20, 30, 40), true, 10, 25, false},
      {"on the right edge", Box(10, 20, 30, 40), true, 30, 25, false},
      {"on the top edge", Box(10, 20, 30, 40), true, 15, 20, false},
      {"on the bottom edge", Box(10, 20, 30, 40), true, 15, 40, false},
      {"narrowed left edge", Box(edge, 20, 6000, 40), true, narrowed, 25, false},
      {"inside narrowed left edge", Box(edge, 20, 6000, 40), true, Above(narrowed), 25, true},
      {"mirrored box on the bottom", Box(30, 20, 10, 40), false, 15, 25, true},
      {"mirrored box, on X2", Box(30, 20, 10, 40), false, 10, 25, false},
      {"mirrored box, on X1", Box(30, 20, 10, 40), false, 30, 25, false},
      {"mirrored box read as top", Box(30, 20, 10, 40), true, 15, 25, false},
      {"unmirrored box read as bottom", Box(10, 20, 30, 40), false, 15, 25, false},
  };
  for (const auto& c : cases) EXPECT_EQ(HitsPartBox(c.box, c.showTop, c.px, c.py), c.hit) << c.what;
}

TEST(Readouts, ExactConcatenations) {
  EXPECT_EQ(PinReadout(Pin(0, 0, "U12", "3")), "Part:U12  Pin:3  Net:GND");
  EXPECT_EQ(NailReadout(Nail(0, 0, "17", "+3V3", "P", "C4")), "Nail:17  Type:P  Grid:C4  Net:+3V3");
  EXPECT_EQ(PartReadout(Box(0, 0, 1, 1, "R1")), "Part:R1");
  // The placeholder record of an empty side has empty texts.
  EXPECT_EQ(PinReadout(PinRecord{}), "Part:  Pin:  Net:");
  EXPECT_EQ(NailReadout(NailRecord{}), "Nail:  Type:  Grid:  Net:");
  EXPECT_EQ(PartReadout(PartBox{}), "Part:");
}

struct ProbeBoard : ProbeRig {
  // Stands in for a mouse press: the probes take their point from the gesture state, in canvas
  // units, so this has to run before them.
  void PressAt(float x, float y) { v.gesture.PressX = x, v.gesture.PressY = y; }
};

TEST(ProbePinsAndNails, LowerIndexWinsAndIsNamedByItsName) {
  ProbeBoard b;
  // The press at 100.2 is within 1 of both the second and the third pin. The search stops at index
  // 1, and the pin at index 2 keeps its plain colour.
  b.v.board.TopPins = {Pin(500, 500, "U9", "9"), Pin(100, 100, "U12", "3"),
                       Pin(100.5, 100, "U13", "4")};
  b.PressAt(100.2f, 100);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 1");
  EXPECT_EQ(b.v.board.TopPins[1].Colour, 10);
  EXPECT_EQ(b.v.board.TopPins[2].Colour, 7);
  EXPECT_EQ(b.shell.status, "Part:U12  Pin:3  Net:GND");
}

TEST(ProbePinsAndNails, PinAndNailBothHitShowTheNailReadout) {
  ProbeBoard b;
  b.v.board.TopPins = {Pin(100, 100)};
  // The nail's range is 99.5 to 101.5, so the press at 100 hits it along with the pin. Both get
  // marked, but there is one status text, and the nail's readout is the one that stays.
  b.v.board.TopNails = {Nail(900, 900), Nail(100.5, 100, "2", "GND", "T", "B7")};
  b.PressAt(100, 100);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 0");
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 1");
  EXPECT_EQ(b.v.board.TopPins[0].Colour, 10);
  EXPECT_EQ(b.v.board.TopNails[1].Colour, 10);
  EXPECT_EQ(b.shell.status, "Nail:2  Type:T  Grid:B7  Net:GND");
}

TEST(ProbePinsAndNails, MissClearsEveryHighlightAndKeepsTheStatusText) {
  ProbeBoard b;
  b.v.board.TopPins = {Pin(100, 100, "U1", "1", "GND", 10)};
  b.v.board.BottomNails = {Nail(100, 100, "5", "GND", "T", "A1", 12)};
  b.v.board.TopParts = {Box(0, 0, 200, 200, "U1", 10)};
  b.v.board.BottomParts = {Box(200, 0, 0, 200, "R1", 10)};
  b.v.marks.TopPinHighlights = " 0";
  b.v.marks.BottomNailHighlights = " 0";
  // A highlight may be written with or without the leading space, and clearing has to cope with
  // both forms.
  b.v.marks.TopPartHighlights = "0";
  b.v.marks.BottomPartHighlights = " 0";
  b.shell.status = "Part:U1";
  // The point is inside both part boxes but far from the pin and the nail. This probe does not
  // look for parts, so it counts as a miss and the part highlights go as well, on both sides.
  b.PressAt(150, 150);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.board.TopPins[0].Colour, 7);
  EXPECT_EQ(b.v.board.BottomNails[0].Colour, 7);
  EXPECT_EQ(b.v.board.TopParts[0].Colour, 7);
  EXPECT_EQ(b.v.board.BottomParts[0].Colour, 7);
  EXPECT_EQ(b.v.marks.TopPinHighlights + b.v.marks.BottomPinHighlights +
                b.v.marks.TopNailHighlights + b.v.marks.BottomNailHighlights +
                b.v.marks.TopPartHighlights + b.v.marks.BottomPartHighlights,
            "");
  EXPECT_EQ(b.shell.status, "Part:U1");
}

TEST(ProbePinsAndNails, PlaceholderRecordsAreHitWithEmptyReadouts) {
  ProbeBoard b;
  b.v.board.TopPins = {PinRecord{}};
  b.PressAt(0, 0);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.shell.status, "Part:  Pin:  Net:");
  // The pin is still there and is hit again, so the second status text also shows the nail's
  // readout winning over the pin's.
  b.v.board.TopNails = {NailRecord{}};
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.shell.status, "Nail:  Type:  Grid:  Net:");
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 0");
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 0");
}

TEST(ProbePinsAndNails, BottomSideSearchesAndWritesTheBottomArrays) {
  ProbeBoard b;
  b.v.view.ShowTop = false;
  // A layer-0 pin is held in both arrays; only the shown side's copy is marked.
  b.v.board.TopPins = {Pin(100, 100, "J1", "1", "VCC")};
  b.v.board.BottomPins = {Pin(700, 700, "R1", "2"), Pin(100, 100, "J1", "1", "VCC")};
  // This nail is right under the press but on the hidden side; if it were searched, the status
  // would show a nail instead of the pin.
  b.v.board.TopNails = {Nail(100, 100)};
  b.PressAt(100, 100);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.marks.BottomPinHighlights, " 1");
  EXPECT_EQ(
      b.v.marks.TopPinHighlights + b.v.marks.TopNailHighlights + b.v.marks.BottomNailHighlights,
      "");
  EXPECT_EQ(b.v.board.TopPins[0].Colour, 7);
  EXPECT_EQ(b.v.board.TopNails[0].Colour, 7);
  EXPECT_EQ(b.shell.status, "Part:J1  Pin:1  Net:VCC");
}

TEST(ProbePinsAndNails, HitSizeFollowsTheScale) {
  ProbeBoard b;
  b.v.board.TopPins = {Pin(1000, 1000)};
  // The press is 1.5 from the pin, between the two mark sizes: outside 999 to 1001, inside 998 to
  // 1002. The size must be worked out anew at each probe, since nothing but BoardScale changes in
  // between.
  b.PressAt(1001.5f, 1000);
  ProbePinsAndNails(b.v);  // r = 130 / 130 = 1
  EXPECT_EQ(b.v.marks.TopPinHighlights, "");
  b.v.view.BoardScale = 260;  // r = 2
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 0");
}

TEST(ProbePinsAndNails, IndicesBeyondSixteenBits) {
  ProbeBoard b;
  // The other nails stay at (0, 0), so the last one, at index 70000, is the sole hit. Held in
  // sixteen bits the index would wrap to 70000 - 65536 = 4464 and mark the wrong nail.
  b.v.board.TopNails.assign(70001, Nail(0, 0));
  b.v.board.TopNails.back() = Nail(5000, 5000, "70001");
  b.PressAt(5000, 5000);
  ProbePinsAndNails(b.v);
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 70000");
  EXPECT_EQ(b.v.board.TopNails.back().Colour, 10);
}

TEST(ProbeParts, HitReplacesAnEarlierPartHighlight) {
  ProbeBoard b;
  // The press at (200, 200) is inside the second and third boxes. The lower index wins even though
  // U2 is the smaller box and lies wholly within the other.
  b.v.board.TopParts = {Box(0, 0, 50, 50, "C1"), Box(100, 100, 300, 300),
                        Box(150, 150, 250, 250, "U2")};
  b.v.board.BottomParts = {Box(300, 0, 0, 300, "R1", 10)};
  b.v.marks.BottomPartHighlights = " 0";
  b.PressAt(200, 200);
  ProbeParts(b.v);
  EXPECT_EQ(b.v.marks.TopPartHighlights, " 1");
  EXPECT_EQ(b.v.marks.BottomPartHighlights, "");
  EXPECT_EQ(b.v.board.TopParts[1].Colour, 10);
  EXPECT_EQ(b.v.board.TopParts[2].Colour, 7);
  EXPECT_EQ(b.v.board.BottomParts[0].Colour, 7);
  EXPECT_EQ(b.shell.status, "Part:U1");
}

TEST(ProbeParts, MissKeepsAnEarlierPartHighlightAndTheStatus) {
  ProbeBoard b;
  b.v.board.TopParts = {Box(0, 0, 50, 50, "C1", 10)};
  b.v.marks.TopPartHighlights = "0";
  b.shell.status = "Part:C1";
  // x = 50 is the box's right edge, which does not count as inside. The highlight has to survive
  // character for character, still without a leading space.
  b.PressAt(50, 25);  // on the edge
  ProbeParts(b.v);
  EXPECT_EQ(b.v.marks.TopPartHighlights, "0");
  EXPECT_EQ(b.v.board.TopParts[0].Colour, 10);
  EXPECT_EQ(b.shell.status, "Part:C1");
}

TEST(ProbeParts, BottomSideTestsBetweenTheMirroredEdges) {
  ProbeBoard b;
  b.v.view.ShowTop = false;
  b.v.board.TopParts = {Box(100, 100, 300, 300)};
  // X1 is 300 and X2 is 100, so the press at 200 is tested against 100 to 300. The top part covers
  // the same area and must stay unmarked.
  b.v.board.BottomParts = {Box(300, 100, 100, 300, "R1")};
  b.PressAt(200, 200);
  ProbeParts(b.v);
  EXPECT_EQ(b.v.marks.BottomPartHighlights, " 0");
  EXPECT_EQ(b.v.marks.TopPartHighlights, "");
  EXPECT_EQ(b.shell.status, "Part:R1");
}

}  // namespace
}  // namespace orvane::test
