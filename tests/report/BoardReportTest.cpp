// The fixture report on real board files: a table of small boards with known answers for
// every list.

#include "report/BoardReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "LoadedBoard.h"
#include "report/BoardLists.h"
#include "report/ReportTables.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

// Every figure of the summary in one line, so a case states them all at once.
std::string SummaryText(const ReportSummary& s) {
  // Streamed numbers keep the default format, so a nodal access of 100 prints as "100" and the
  // expected texts carry no decimals.
  std::ostringstream o;
  // Both sides go through this one lambda, so "1/2/2/0" reads parts, pins, nets, nails for the top
  // and for the bottom alike.
  const auto side = [&](const SideSummary& d) {
    o << d.parts << "/" << d.pins << "/" << d.nets << "/" << d.nails;
  };
  o << "parts " << s.parts << " pins " << s.pins << " nets " << s.nets << " nails " << s.nails
    << " top ";
  side(s.top);
  o << " bottom ";
  side(s.bottom);
  // Each pair reads "with a nail / in all": "access 1/2=50%" would be one of two multi-pin nets
  // reached. Single-pin nets are counted apart and do not enter the percentage.
  o << " netsWithNail " << s.netsWithNail << " access " << s.accessNetsWithNail << "/"
    << s.accessNets << "=" << s.nodalAccess << "% single " << s.singlePinNetsWithNail << "/"
    << s.singlePinNets << " noNet " << s.pinsWithoutNet;
  return o.str();
}

// An index is only meaningful within its own side, so the side flag has to choose the list first.
// The result refers into the board, which must outlive it.
const NailRecord& NailOf(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

// The report's lists as texts: names, counts and sides.
struct Lists {
  // The cases fill these by position, so the order of the members is part of the table below:
  // reordering them would shift the expectations. A case stops after its last non-empty list and
  // the rest stay empty.
  std::vector<std::string> netsWithoutNail{}, partsWithoutNail{}, partsPartlyReached{};
  std::vector<std::string> nailsOnUnknownNet{}, nailsWithoutNet{}, nailPairs{}, samePlaces{};
  std::vector<std::string> duplicateNames{};
};

// Gives for example "U1 2/3 top": two of the part's three pins are on a net with a nail.
std::string PartText(const PartLine& p) {
  return p.name + " " + std::to_string(p.reachedPins) + "/" + std::to_string(p.pins) + " " +
         SidesText(p.sides);
}

// Keeps the order of the report in every list, so the comparisons in the tests check the sorting
// as well as the contents.
Lists ListsOf(const BoardReport& r, const Board& b) {
  Lists l;
  for (const NetLine& n : r.netsWithoutNail)
    l.netsWithoutNail.push_back(n.name + " " + std::to_string(n.pins) + " " +
                                std::to_string(n.parts) + " " + SidesText(n.sides));
  for (const PartLine& p : r.partsWithoutNail) l.partsWithoutNail.push_back(PartText(p));
  for (const PartLine& p : r.partsPartlyReached) l.partsPartlyReached.push_back(PartText(p));
  for (ItemRef n : r.nailsOnUnknownNet) l.nailsOnUnknownNet.push_back(NailOf(b, n).Nail);
  for (ItemRef n : r.nailsWithoutNet) l.nailsWithoutNet.push_back(NailOf(b, n).Nail);
  for (const NailPair& p : r.nailPairs) {
    std::ostringstream o;
    // Nine significant digits tell close distances apart: 3 by 4.5 units gives 5.40832691, where
    // the default six would give 5.40833. Whole distances still print plainly, as "5".
    o.precision(9);
    o << NailOf(b, p.a).Nail << "-" << NailOf(b, p.b).Nail << " " << p.distance;
    l.nailPairs.push_back(o.str());
  }
  for (const NailPlace& place : r.nailsAtSamePlace) {
    // A place holds bare indices and names its side once, so the side is put back to look up each
    // nail.
    std::string text = place.top ? "T" : "B";
    for (uint32_t i : place.nails) text += " " + NailOf(b, ItemRef{place.top, i}).Nail;
    l.samePlaces.push_back(text);
  }
  for (const NailNameLine& d : r.duplicateNailNames) {
    std::string text = d.name + ":";
    // One letter for each nail bearing the name: "n5: T B" is one nail on top and one on the
    // bottom.
    for (ItemRef n : d.nails) text += n.top ? " T" : " B";
    l.duplicateNames.push_back(text);
  }
  return l;
}

struct Case {
  const char* name;
  std::vector<PinRow> pins;
  std::vector<NailRow> nails;
  // With a value, only pairs closer than it are listed; without one, the closest pairs are.
  std::optional<double> threshold;
  std::string summary;
  Lists lists;
};

using V = std::vector<std::string>;

// Some figures worth tracing. With a layer-0 J1 of two pins and a bottom R1 of one, the top has 2
// pins and the bottom 3, yet the board has 3, not 5; J1 itself counts as a part of the top only.
// In the last two cases nails 1 and 2 are 3 by 4 units apart, so exactly 5: a threshold of 5 drops
// them, no threshold keeps them. Nails 1 and 4 share a position but lie on opposite sides, so they
// form neither a pair nor a shared place. Net X has one pin, which leaves nodal access at 0/0,
// shown as 0%.
const Case kCases[] = {
    {"NoNailsReachNothing",
     {{10, 10, 1, "1", "U1", 1, "GND", "(T)"},
      {20, 10, 2, "2", "U1", 1, "VCC", "(T)"},
      {60, 30, 1, "1", "R1", 2, "GND", "(B)"},
      {70, 30, 2, "2", "R1", 2, "VCC", "(B)"}},
     {},
     std::nullopt,
     "parts 2 pins 4 nets 2 nails 0 top 1/2/2/0 bottom 1/2/2/0 netsWithNail 0 access 0/2=0% "
     "single 0/0 noNet 0",
     {V{"GND 2 2 both", "VCC 2 2 both"}, V{"R1 0/2 bottom", "U1 0/2 top"}}},
    {"NetsDifferingInCaseAreOne",
     {{10, 10, 1, "1", "U1", 1, "GND", "(T)"},
      {20, 10, 2, "2", "U1", 1, "gnd", "(T)"},
      {30, 10, 3, "3", "u1", 1, "Sig", "(T)"},
      {40, 10, 1, "1", "R2", 1, "", "(T)"}},
     {{10, 12, "1", "Signal", "A1", "Gnd", "(T)"}},
     std::nullopt,
     "parts 2 pins 4 nets 2 nails 1 top 2/4/2/1 bottom 0/0/0/0 netsWithNail 1 access 1/1=100% "
     "single 0/1 noNet 1",
     {V{"Sig 1 1 top"}, V{"R2 0/1 top"}, V{"U1 2/3 top"}}},
    {"ALayer0PinCountsOnceOnBothSides",
     {{10, 10, 1, "1", "J1", 0, "A", "(T)"},
      {20, 10, 2, "2", "J1", 0, "B", "(T)"},
      {60, 30, 1, "1", "R1", 2, "A", "(B)"}},
     {{60, 32, "1", "Signal", "A1", "A", "(B)"}},
     std::nullopt,
     "parts 2 pins 3 nets 2 nails 1 top 1/2/2/0 bottom 1/3/2/1 netsWithNail 1 access 1/1=100% "
     "single 0/1 noNet 0",
     {V{"B 1 1 both"}, V{}, V{"J1 1/2 both"}}},
    {"NailsOfNoPinsNetOfNoNetAndOfOneName",
     {{10, 10, 1, "1", "U1", 1, "A", "(T)"}, {20, 10, 2, "2", "U1", 1, "A", "(T)"}},
     {{10, 12, "1", "Signal", "A1", "A", "(T)"},
      {30, 20, "2", "Signal", "B2", "STALE", "(T)"},
      {50, 20, "3", "Signal", "C3", "", "(T)"},
      {70, 20, "n5", "Signal", "D4", "a", "(T)"},
      {70, 40, "N5", "Signal", "D5", "A", "(B)"}},
     0.5,
     "parts 1 pins 2 nets 1 nails 5 top 1/2/1/4 bottom 0/0/0/1 netsWithNail 1 access 1/1=100% "
     "single 0/0 noNet 0",
     {V{}, V{}, V{}, V{"2"}, V{"3"}, V{}, V{}, V{"n5: T B"}}},
    {"APairExactlyAtTheThresholdIsNotCloser",
     {{10, 10, 1, "1", "U1", 1, "X", "(T)"}},
     {{10, 10, "1", "Signal", "A1", "X", "(T)"},
      {13, 14, "2", "Signal", "A2", "X", "(T)"},
      {13, 14.5, "3", "Signal", "A3", "X", "(T)"},
      {10, 10, "4", "Signal", "B1", "X", "(B)"},
      {10, 10, "5", "Signal", "B2", "X", "(B)"}},
     5,
     "parts 1 pins 1 nets 1 nails 5 top 1/1/1/3 bottom 0/0/0/2 netsWithNail 1 access 0/0=0% "
     "single 1/1 noNet 0",
     {V{}, V{}, V{}, V{}, V{}, V{"4-5 0", "2-3 0.5"}, V{"B 4 5"}}},
    {"WithoutAThresholdTheClosestPairsComeNearestFirst",
     {{10, 10, 1, "1", "U1", 1, "X", "(T)"}},
     {{10, 10, "1", "Signal", "A1", "X", "(T)"},
      {13, 14, "2", "Signal", "A2", "X", "(T)"},
      {13, 14.5, "3", "Signal", "A3", "X", "(T)"},
      {10, 10, "4", "Signal", "B1", "X", "(B)"},
      {10, 10, "5", "Signal", "B2", "X", "(B)"}},
     std::nullopt,
     "parts 1 pins 1 nets 1 nails 5 top 1/1/1/3 bottom 0/0/0/2 netsWithNail 1 access 0/0=0% "
     "single 1/1 noNet 0",
     {V{}, V{}, V{}, V{}, V{}, V{"4-5 0", "2-3 0.5", "1-2 5", "1-3 5.40832691"}, V{"B 4 5"}}},
};

// Holds no state: each case writes and loads a board of its own.
class BoardReportTest : public ::testing::TestWithParam<Case> {};

TEST_P(BoardReportTest, GivesTheKnownAnswers) {
  const Case& c = GetParam();
  LoadedBoard loaded(c.pins, c.nails);
  const Board& b = loaded.board();
  // The index is a temporary that ends with this statement, so what is read from the report
  // afterwards may depend on the board but not on the index.
  const BoardReport r =
      MakeBoardReport(b, BoardIndex(b), loaded.viewer().view.BoardScale, c.threshold);
  EXPECT_EQ(SummaryText(r.summary), c.summary);
  // Compared list by list rather than as one text, so a failure names the list that differs.
  const Lists got = ListsOf(r, b);
  EXPECT_EQ(got.netsWithoutNail, c.lists.netsWithoutNail);
  EXPECT_EQ(got.partsWithoutNail, c.lists.partsWithoutNail);
  EXPECT_EQ(got.partsPartlyReached, c.lists.partsPartlyReached);
  EXPECT_EQ(got.nailsOnUnknownNet, c.lists.nailsOnUnknownNet);
  EXPECT_EQ(got.nailsWithoutNet, c.lists.nailsWithoutNet);
  EXPECT_EQ(got.nailPairs, c.lists.nailPairs);
  EXPECT_EQ(got.samePlaces, c.lists.samePlaces);
  EXPECT_EQ(got.duplicateNames, c.lists.duplicateNames);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new case must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Boards, BoardReportTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Zoom, pan and turn rewrite the canvas coordinates; distances in file units stay.
TEST(BoardReportViewTest, DistancesDoNotDependOnTheView) {
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "X", "(T)"}},
                     {{10, 10, "1", "S", "A1", "X", "(T)"}, {13, 14, "2", "S", "A2", "X", "(T)"}});
  Viewer& v = loaded.viewer();
  // Made before the view moves, while BoardScale still fits the coordinates as loaded. Afterwards
  // it is asked for the scale of the changed board.
  const FileUnits units(v.board, v.view.BoardScale);
  ZoomAt(v, 7.3f, 1234, 567);
  TurnBoard(v);
  PanBy(v, 333.5f, -97.25f);
  // The threshold lies just above 5 because a pair exactly at the threshold is left out.
  const BoardReport r =
      MakeBoardReport(v.board, BoardIndex(v.board), units.CanvasPerFileUnit(v.board), 5.0001);
  ASSERT_EQ(r.nailPairs.size(), 1u);
  // An exact comparison on purpose: the rounding that zoom, turn and pan leave in the canvas
  // coordinates must not show in the distance.
  EXPECT_EQ(r.nailPairs[0].distance, 5);
}

// Nets of several pins before single-pin ones; the nets only nails have counted apart from
// those with pins, together the Nets list's count; pins without a net are no net.
TEST(BoardReportTextTest, TheSummaryExplainsTheNetCountsAndListsMultiPinNetsFirst) {
  // Z has two pins, A one, the fourth pin has no net, and the only nail is on a net without pins.
  // So no net with pins is reached.
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                      {20, 10, 2, "2", "U1", 1, "Z", "(T)"},
                      {30, 10, 3, "3", "U1", 1, "Z", "(T)"},
                      {40, 10, 4, "4", "U1", 1, "", "(T)"}},
                     {{10, 12, "1", "Signal", "A1", "ONLYNAIL", "(T)"}});
  const Board& b = loaded.board();
  const BoardIndex index(b);
  const BoardReport r = MakeBoardReport(b, index, loaded.viewer().view.BoardScale, std::nullopt);
  // Z comes before A although A is first by name: having several pins outranks the name.
  EXPECT_EQ(ListsOf(r, b).netsWithoutNail, (V{"Z 2 1 top", "A 1 1 top"}));
  EXPECT_EQ(r.summary.nailOnlyNets, 1u);
  const BoardList nets(ListKind::Nets, b, index, loaded.viewer().view.Frame);
  size_t counted = 0;
  // Counted adds nothing for the "(no net)" row, so the sum is 3: A, Z and ONLYNAIL.
  for (uint32_t row = 0; row < nets.RowCount(); ++row) counted += nets.Counted(row);
  EXPECT_EQ(counted, r.summary.nets + r.summary.nailOnlyNets);
  const std::vector<std::string> lines = SummaryLines(r);
  // Each line is looked up anywhere in the summary, so other lines and their order are left open,
  // but the wording must match to the letter.
  for (const char* line :
       {"Nets with pins: 2 (top 2, bottom 0)",
        "Nets that only nails have: 1 (3 nets in all, as the Nets list counts them)",
        "Nodal access: 0.0 % (0 of 1 nets of two or more pins)",
        "Pins without a net: 1 (a row \"(no net)\" of the Nets list, not a net)"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  const std::vector<TextTable> tables = ReportTables(r, b);
  // The first table is the nets without a nail. Its headers and column names run in parallel, one
  // of each per column.
  EXPECT_EQ(tables[0].headers, (V{"Net", "Pins", "Parts", "Sides"}));
  EXPECT_EQ(tables[0].columns, (V{"net", "pins", "parts", "sides"}));
}

}  // namespace
}  // namespace orvane::test
