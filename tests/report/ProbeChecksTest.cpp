// The probe checks on real board files with findings planted at known distances, and on
// random boards against a plain look at every pair.

#include "report/ProbeChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "LoadedBoard.h"
#include "report/NailSpacing.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

using V = std::vector<std::string>;

const NailRecord& NailOf(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

std::string Number(double d) {
  std::ostringstream o;
  o.precision(9);
  o << d;
  return o.str();
}

// Each list of findings as texts: nail, what it is near, distance.
struct Found {
  V pins, parts, outline, types, oneSided, wrongSide;
};

Found FoundIn(const ProbeReport& r, const Board& b) {
  Found f;
  for (const NailFinding& n : r.nearOtherNetPins) {
    const PinRecord& pin = (n.near.top ? b.TopPins : b.BottomPins)[n.near.index];
    f.pins.push_back(NailOf(b, n.nail).Nail + " " + pin.Part + "." + pin.Name + " " +
                     Number(n.distance));
  }
  for (const NailFinding& n : r.nearParts) {
    const PartBox& part = (n.near.top ? b.TopParts : b.BottomParts)[n.near.index];
    f.parts.push_back(NailOf(b, n.nail).Nail + " " + part.Name + (n.beyond ? " inside" : ""));
  }
  for (const NailFinding& n : r.nearOutline)
    f.outline.push_back(NailOf(b, n.nail).Nail + " " + Number(n.distance) +
                        (n.beyond ? " outside" : ""));
  for (const TypeFinding& t : r.tooSmallForType)
    f.types.push_back(NailOf(b, t.nail).Nail + " " + Number(t.typeMil) + " " +
                      Number(t.room.value_or(-1)) + " " + NailOf(b, t.nearest).Nail + " " +
                      t.allowed);
  for (const OneSidedNet& n : r.oneSidedNets)
    f.oneSided.push_back(n.name + " " +
                         (n.nailSides == Sides::None ? "none" : SidesText(n.nailSides)));
  for (const WrongSideNail& n : r.wrongSide)
    f.wrongSide.push_back(NailOf(b, n.nail).Nail + " " + SidesText(n.pinSides));
  return f;
}

ProbeReport ReportOf(LoadedBoard& loaded, const ProbeSettings& settings) {
  const Board& b = loaded.board();
  return MakeProbeReport(b, BoardIndex(b), loaded.viewer().view.BoardScale, settings);
}

ProbeSettings InInches() {
  ProbeSettings s;
  s.unit = BoardUnit::Inch;
  return s;
}

TEST(ProbeChecksTest, NailsNearAPinOfAnotherNetAtTheirDistance) {
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                      {20, 10, 2, "2", "U1", 1, "B", "(T)"},
                      {60, 30, 1, "1", "R1", 2, "C", "(B)"}},
                     {{20, 10.25, "T1", "S", "G1", "A", "(T)"},   // 0.25 from U1.2 of B
                      {10, 10.1, "T2", "S", "G2", "A", "(T)"},    // near its own net only
                      {20, 10.5, "T3", "S", "G3", "a", "(T)"},    // just at the keep-out
                      {60, 30.2, "B1", "S", "G4", "A", "(B)"},    // a bottom pin of C
                      {20, 10.2, "B2", "S", "G5", "A", "(B)"}});  // top pins are not its side
  ProbeSettings s;
  s.keepOutPin = 0.5;
  const Board& b = loaded.board();
  EXPECT_EQ(FoundIn(ReportOf(loaded, s), b).pins, (V{"T1 U1.2 0.25", "B1 R1.1 0.2"}));
  // Without a distance and without a unit the default cannot apply.
  EXPECT_TRUE(ReportOf(loaded, {}).nearOtherNetPins.empty());
  EXPECT_FALSE(KeepOutsOf({}).pin.distance);
  // The default, 15 mil, once the unit is known: 0.015 inch.
  LoadedBoard fine(
      {{10, 10, 1, "1", "U1", 1, "A", "(T)"}},
      {{10.014, 10, "N1", "S", "G1", "B", "(T)"}, {10, 10.015, "N2", "S", "G2", "B", "(T)"}});
  EXPECT_EQ(KeepOutsOf(InInches()).pin.distance, 0.015);
  EXPECT_EQ(FoundIn(ReportOf(fine, InInches()), fine.board()).pins, (V{"N1 U1.1 0.014"}));
}

TEST(ProbeChecksTest, NailsNearOrOutsideTheOutline) {
  // The outline is 0..100 by 0..50.
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "A", "(T)"}},
                     {{0.5, 25, "E1", "S", "G1", "A", "(T)"},
                      {-2, 25, "E2", "S", "G2", "A", "(T)"},
                      {50, 25, "E3", "S", "G3", "A", "(T)"},
                      {99.2, 49.5, "E4", "S", "G4", "A", "(B)"},
                      {101, 60, "E5", "S", "G5", "A", "(B)"},
                      {1, 25, "E6", "S", "G6", "A", "(B)"}});
  ProbeSettings s;
  s.keepOutOutline = 1;
  const Board& b = loaded.board();
  EXPECT_EQ(FoundIn(ReportOf(loaded, s), b).outline,
            (V{"E1 0.5", "E2 2 outside", "E4 0.5", "E5 10.0498756 outside"}));
  // Without a distance, the nails outside still are.
  EXPECT_EQ(FoundIn(ReportOf(loaded, {}), b).outline, (V{"E2 2 outside", "E5 10.0498756 outside"}));
}

TEST(ProbeChecksTest, NailsInsideOrNearAPartBox) {
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                      {20, 20, 2, "2", "U1", 1, "B", "(T)"},
                      {60, 30, 1, "1", "R1", 2, "C", "(B)"},
                      {70, 30, 2, "2", "R1", 2, "C", "(B)"}},
                     {{15, 15, "P1", "S", "G1", "A", "(T)"},
                      {23, 15, "P2", "S", "G2", "A", "(T)"},
                      {40, 15, "P3", "S", "G3", "A", "(T)"},
                      {65, 27, "P4", "S", "G4", "C", "(B)"},
                      {65, 27, "P5", "S", "G5", "C", "(T)"}});
  const Board& b = loaded.board();
  ProbeSettings s;
  s.keepOutPart = 5;
  s.partMargin = PartBoxMargin(loaded.viewer().settings);
  const ProbeReport r = ReportOf(loaded, s);
  EXPECT_EQ(FoundIn(r, b).parts, (V{"P1 U1 inside", "P2 U1", "P4 R1"}));
  // Measured from the box of the part's pins, without the margin drawn round it.
  ASSERT_EQ(r.nearParts.size(), 3u);
  EXPECT_EQ(r.nearParts[0].distance, 0);
  EXPECT_EQ(r.nearParts[1].distance, 3);
  EXPECT_EQ(r.nearParts[2].distance, 3);
  // Without the margin left out, the box as drawn is nearer.
  s.partMargin = 0;
  EXPECT_LT(ReportOf(loaded, s).nearParts[1].distance, 3);
}

TEST(ProbeChecksTest, ProbeClassesAndTypesInEachUnit) {
  struct UnitCase {
    BoardUnit unit;
    double milPerUnit;
  };
  for (const UnitCase u : {
           UnitCase{BoardUnit::Inch, 1000},
           UnitCase{BoardUnit::Mm, 1000 / 25.4},
       }) {
    SCOPED_TRACE(BoardUnitName(u.unit));
    const auto at = [&](double mil) { return 10 + mil / u.milPerUnit; };
    // Pairs at 100, 75, 50, 39 and 20 mil, far from each other, and one nail alone.
    std::vector<NailRow> nails;
    const double spacings[] = {100, 75, 50, 39, 20};
    for (int k = 0; k < 5; ++k) {
      const double y = 5 + 8 * k;
      const std::string a = "A" + std::to_string(k), c = "C" + std::to_string(k);
      nails.push_back({10, y, a, k == 1 ? "100S" : "75C", "G", "N", "(T)"});
      nails.push_back({at(spacings[k]), y, c, "Signal", "G", "N", "(T)"});
    }
    nails.push_back({90, 40, "Alone", "100", "G", "N", "(B)"});
    LoadedBoard loaded({{10, 10, 1, "1", "U1", 0, "N", "(T)"}}, nails);
    ProbeSettings s;
    s.unit = u.unit;
    const ProbeReport r = ReportOf(loaded, s);
    EXPECT_FALSE(r.classesNeedUnit);
    EXPECT_EQ(r.topClasses, (std::vector<size_t>{2, 2, 2, 2, 2}));
    EXPECT_EQ(r.bottomClasses, (std::vector<size_t>{1, 0, 0, 0, 0}));
    const auto room = [&](double mil) { return Number(mil / u.milPerUnit); };
    EXPECT_EQ(FoundIn(r, loaded.board()).types,
              (V{"A1 100 " + room(75) + " C1 75", "A2 75 " + room(50) + " C2 50",
                 "A3 75 " + room(39) + " C3 39", "A4 75 " + room(20) + " C4 "}));
  }
}

TEST(ProbeChecksTest, WithoutAUnitTheClassesNeedOne) {
  LoadedBoard loaded(
      {{10, 10, 1, "1", "U1", 1, "N", "(T)"}},
      {{10, 10, "A", "100S", "G", "N", "(T)"}, {10, 10.01, "B", "100", "G", "N", "(T)"}});
  for (const BoardUnit unit : {BoardUnit::Unknown, BoardUnit::File}) {
    ProbeSettings s;
    s.unit = unit;
    const ProbeReport r = ReportOf(loaded, s);
    EXPECT_TRUE(r.classesNeedUnit);
    EXPECT_TRUE(r.topClasses.empty());
    EXPECT_TRUE(r.tooSmallForType.empty());
  }
  EXPECT_EQ(TypeSize("100S"), 100);
  EXPECT_EQ(TypeSize("39"), 39);
  EXPECT_FALSE(TypeSize("Signal"));
  EXPECT_FALSE(TypeSize(""));
}

TEST(ProbeChecksTest, NetsReachedFromOneSideAndNailsOnTheWrongSide) {
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                      {60, 30, 1, "1", "R1", 2, "A", "(B)"},
                      {20, 10, 2, "2", "U1", 1, "B", "(T)"},
                      {70, 30, 2, "2", "R1", 2, "B", "(B)"},
                      {30, 10, 3, "3", "U1", 1, "C", "(T)"},
                      {40, 10, 1, "1", "J1", 0, "D", "(T)"},
                      {50, 10, 4, "4", "U1", 1, "E", "(T)"},
                      {80, 30, 3, "3", "R1", 2, "E", "(B)"}},
                     {{10, 12, "TA", "S", "G1", "A", "(T)"},
                      {30, 40, "BC", "S", "G2", "c", "(B)"},
                      {40, 12, "BD", "S", "G3", "D", "(B)"},
                      {50, 12, "TE", "S", "G4", "E", "(T)"},
                      {80, 32, "BE", "S", "G5", "E", "(B)"},
                      {85, 32, "BX", "S", "G6", "NOPIN", "(B)"}});
  const Board& b = loaded.board();
  const BoardIndex index(b);
  const Found f = FoundIn(ReportOf(loaded, {}), b);
  // A layer-0 pin lies on both sides, so D's nets has pins on both.
  EXPECT_EQ(f.oneSided, (V{"A top", "B none", "D bottom"}));
  EXPECT_EQ(f.wrongSide, (V{"BC top"}));
}

TEST(ProbeChecksTest, ABoardWithoutFindingsHasNone) {
  LoadedBoard loaded(
      {{10, 10, 1, "1", "U1", 1, "A", "(T)"}, {20, 10, 2, "2", "U1", 1, "B", "(T)"}},
      {{10, 30, "1", "100S", "G1", "A", "(T)"}, {20, 30, "2", "75", "G2", "B", "(T)"}});
  ProbeSettings s = InInches();
  s.keepOutOutline = 5;
  const ProbeReport r = ReportOf(loaded, s);
  const Found f = FoundIn(r, loaded.board());
  EXPECT_EQ(f.pins, V{});
  EXPECT_EQ(f.parts, V{});
  EXPECT_EQ(f.outline, V{});
  EXPECT_EQ(f.types, V{});
  EXPECT_EQ(f.oneSided, V{});
  EXPECT_EQ(f.wrongSide, V{});
  EXPECT_EQ(r.topClasses, (std::vector<size_t>{2, 0, 0, 0, 0}));
}

// Zoom and turn rewrite the coordinates; what the checks find stays.
TEST(ProbeChecksTest, FindingsDoNotDependOnTheView) {
  LoadedBoard loaded(
      {{10, 10, 1, "1", "U1", 1, "A", "(T)"}, {20, 10, 2, "2", "U1", 1, "B", "(T)"}},
      {{20, 10.25, "T1", "S", "G1", "A", "(T)"}, {0.5, 25, "E1", "S", "G2", "A", "(T)"}});
  Viewer& v = loaded.viewer();
  const FileUnits units(v.board, v.view.BoardScale);
  ZoomAt(v, 3.7f, 1234, 567);
  TurnBoard(v);
  ProbeSettings s;
  s.keepOutPin = 0.5, s.keepOutOutline = 1;
  const ProbeReport r =
      MakeProbeReport(v.board, BoardIndex(v.board), units.CanvasPerFileUnit(v.board), s);
  const Found f = FoundIn(r, v.board);
  EXPECT_EQ(f.pins, (V{"T1 U1.2 0.25"}));
  EXPECT_EQ(f.outline, (V{"E1 0.5"}));
}

}  // namespace
}  // namespace orvane::test
