// Measuring on a real board file: ends snapped to pins, nails and part corners, distances in
// the file's units through zooms and turns, the probe pitch two nails allow, and ends named.

#include "probe/Measure.h"

#include <gtest/gtest.h>

#include "probe/NailDetail.h"
#include "probe/Probe.h"
#include "support/LoadedBoard.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

class MeasureTest : public LoadedBoard {
 protected:
  // The end a click beside canvas point (x, y) gives, a little off it.
  MeasureEnd ClickNear(double x, double y) {
    // The click is off by 0.3 of a mark in x and 0.2 in y, so an end that equals the record's own
    // file position can only come from snapping. Taking the offset from MarkSize keeps the click
    // beside the mark at whatever zoom a test has set.
    return SnapEnd(v, x + 0.3 * MarkSize(v), y - 0.2 * MarkSize(v), SnapReach(v));
  }
};

TEST_F(MeasureTest, AClickSnapsToThePinNailOrCornerNearIt) {
  ZoomAt(v, 3.7f, 7000, 4000);
  const NailRecord& nail = v.board.TopNails[1];  // 2 at (30, 20)
  const MeasureEnd n = ClickNear(nail.X, nail.Y);
  EXPECT_EQ(n.kind, EndKind::Nail);
  EXPECT_EQ(n.name, "2");
  EXPECT_EQ(n.at, (FilePoint{30, 20}));
  const PinRecord& pin = v.board.TopPins[1];  // U1.2 at (20, 10)
  const MeasureEnd p = ClickNear(pin.X, pin.Y);
  EXPECT_EQ(p.kind, EndKind::Pin);
  EXPECT_EQ(p.name, "U1.2");
  EXPECT_EQ(p.at, (FilePoint{20, 10}));
  const PartBox& box =
      v.board.TopParts[IndexOf(v.board.TopParts, [](const PartBox& b) { return b.Name == "U1"; })];
  // X2 with Y1 takes one coordinate from each of the box's two stored points, so the corners
  // between those points must attract a click too.
  const MeasureEnd c = ClickNear(box.X2, box.Y1);
  EXPECT_EQ(c.kind, EndKind::PartCorner);
  EXPECT_EQ(c.name, "U1");
  EXPECT_EQ(c.at, FilePosition(v.view.Frame, box.X2, box.Y1));
  // Far from everything: the point itself, in file units.
  const double x = v.view.Frame.CanvasX(50), y = v.view.Frame.CanvasY(45);
  const MeasureEnd free = SnapEnd(v, x, y, SnapReach(v));
  EXPECT_EQ(free.kind, EndKind::Point);
  EXPECT_EQ(free.at, (FilePoint{50, 45}));
}

TEST_F(MeasureTest, TheNearestWinsAndOnlyTheSideShownCounts) {
  const PinRecord& a = v.board.TopPins[0];  // U1.1 at (10, 10); nail 1 at (10, 12)
  // Pin and nail share x and are both within reach, so the nearer one decides. At y 11.8 the nail
  // is 0.2 file units away and the pin 1.8; at 10.5 the pin is 0.5 away and the nail 1.5.
  const MeasureEnd nearNail = SnapEnd(v, a.X, v.view.Frame.CanvasY(11.8), 3 * fitScale);
  EXPECT_EQ(nearNail.name, "1");
  const MeasureEnd nearPin = SnapEnd(v, a.X, v.view.Frame.CanvasY(10.5), 3 * fitScale);
  EXPECT_EQ(nearPin.name, "U1.1");
  // Nail 3 of the bottom side at (60, 32) is not looked at while the top is shown.
  EXPECT_EQ(SnapEnd(v, v.view.Frame.CanvasX(60), v.view.Frame.CanvasY(32), 0.5 * fitScale).kind,
            EndKind::Point);
}

TEST_F(MeasureTest, DistancesBetweenNailsAreTheFilesThroughZoomsAndTurns) {
  // Nails 3 and 4 are on the bottom, and snapping looks at the shown side, so the board is turned
  // before the first click.
  TurnBoard(v);
  for (int step = 0; step < 4; ++step) {
    const NailRecord &a = v.board.BottomNails[0], &b = v.board.BottomNails[1];
    const Measurement m = Measure(ClickNear(a.X, a.Y), ClickNear(b.X, b.Y));
    EXPECT_EQ(m.from.name, "3");
    EXPECT_EQ(m.to.name, "4");
    EXPECT_EQ(m.dx, 10);
    EXPECT_EQ(m.dy, 1);
    // dx 10 and dy 1 give sqrt(101) = 10.04987562..., so this exact comparison needs a distance
    // rounded to seven decimals.
    EXPECT_EQ(m.distance, 10.0498756);  // the report's figure for this pair
    EXPECT_NEAR(m.angle, 5.7105931, 1e-7);
    ZoomAt(v, step % 2 ? 0.61f : 2.9f, 3000, 2000);
    // Two turns change the view twice yet end on the bottom side again; after a single one the
    // next pass would click near nails of the hidden side.
    if (step == 2) TurnBoard(v), TurnBoard(v);
  }
}

TEST(ProbePitch, TheWidestPitchTheDistanceAllows) {
  struct Case {
    double distance;
    LengthUnit unit;
    // 0 says that the nails are too close for even the narrowest pitch; nullopt says that the unit
    // has no known length, so no pitch can be told.
    std::optional<double> pitch;
  };
  // Each step is inclusive: 99.9 mil falls to 75. In millimetres, 1 mm is 39.37 mil and allows 39,
  // while 0.99 mm is 38.98 mil and allows none. 1.27 mm and 1.905 mm are exactly 50 and 75 mil, so
  // a conversion landing a hair lower would drop a whole step.
  const Case cases[] = {
      {100, LengthUnit::Mil, 100},  {99.9, LengthUnit::Mil, 75},
      {75, LengthUnit::Mil, 75},    {50, LengthUnit::Mil, 50},
      {39, LengthUnit::Mil, 39},    {38.9, LengthUnit::Mil, 0},
      {0.1, LengthUnit::Inch, 100}, {1.27, LengthUnit::Mm, 50},
      {1.905, LengthUnit::Mm, 75},  {1, LengthUnit::Mm, 39},
      {0.99, LengthUnit::Mm, 0},    {100, LengthUnit::File, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProbePitch(c.distance, c.unit), c.pitch) << c.distance << " " << UnitName(c.unit);
}

TEST(MeasureText, SaysEveryUnitAndThePitchOfTwoNails) {
  MeasureEnd a{EndKind::Nail, "1", true, {0, 0}}, b{EndKind::Nail, "2", true, {30, 40}};
  EXPECT_EQ(
      MeasureText(Measure(a, b), LengthUnit::Mil),
      "Measure  dX 30 mil  dY 40 mil  distance 50 mil  angle 53.13\u00b0  probe pitch 50 mil");
  EXPECT_EQ(MeasureText(Measure(a, b), LengthUnit::File),
            "Measure  dX 30 file units  dY 40 file units  distance 50 file units  angle 53.13\u00b0"
            "  probe pitch: set View > Units");
  // With a pin at one end the pitch part is left out. Swapping the ends negates dX and dY, and the
  // angle is signed: (-30, -40) reads -126.87, not 233.13.
  b.kind = EndKind::Pin;
  EXPECT_EQ(MeasureText(Measure(b, a), LengthUnit::Mm),
            "Measure  dX -30 mm  dY -40 mm  distance 50 mm  angle -126.87\u00b0");
}

TEST_F(MeasureTest, EndsNamedByNailPinOrPosition) {
  ZoomAt(v, 2.2f, 100, 100);
  struct Case {
    const char* text;
    std::optional<EndKind> kind;
    FilePoint at;
    bool top;
  };
  // Unlike a click, a name reaches the hidden side: nail 4 is found on the bottom while the top is
  // shown. "1," gives no end at all, although a nail 1 exists, because a comma asks for a position
  // and the second number is absent.
  const Case cases[] = {
      {"4", EndKind::Nail, {70, 33}, false},  {"r1.2", EndKind::Pin, {70, 30}, false},
      {"J1.1", EndKind::Pin, {90, 40}, true}, {"12.5,-3", EndKind::Point, {12.5, -3}, true},
      {"9", std::nullopt, {}, true},          {"U1.9", std::nullopt, {}, true},
      {"1,", std::nullopt, {}, true},
  };
  for (const Case& c : cases) {
    const std::optional<MeasureEnd> end = EndNamed(v, c.text);
    ASSERT_EQ(end.has_value(), c.kind.has_value()) << c.text;
    if (!end) continue;
    EXPECT_EQ(end->kind, *c.kind) << c.text;
    EXPECT_EQ(end->at, c.at) << c.text;
    EXPECT_EQ(end->top, c.top) << c.text;
  }
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

// The nail detail window says where the nail stands, in the unit chosen.
TEST_F(MeasureTest, TheNailDetailSaysWhereTheNailStands) {
  ZoomAt(v, 2.5f, 4000, 3000);
  TurnBoard(v);
  // The unit labels the file's numbers without converting them, so 70 in the file reads as 70 mil.
  v.view.Unit = LengthUnit::Mil;
  const NailRecord& nail = v.board.BottomNails[1];  // 4 at (70, 33)
  v.gesture.PressX = static_cast<float>(nail.X), v.gesture.PressY = static_cast<float>(nail.Y);
  // The probe has to come before the detail call, which finds its nail through the highlight that
  // the probe leaves.
  ProbePinsAndNails(v);
  ShowNailDetail(v);
  ASSERT_EQ(shell.nailDetails.size(), 1u);
  EXPECT_EQ(shell.nailDetails[0].nailLabel, "Nail:4");
  EXPECT_EQ(shell.nailDetails[0].position, "X 70 mil  Y 33 mil");
}

}  // namespace
}  // namespace orvane::test
