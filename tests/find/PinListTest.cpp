#include "find/PinList.h"

#include "FindRig.h"

namespace orvane::test {
namespace {

struct PinBoard : FindRig {
  PinBoard() {
    v.board.TopPins = {Pin(0, 0, "U1", "", "", 7, 1, 1),  Pin(0, 0, "U1", "", "", 7, 2, 1),
                       Pin(0, 0, "U1", "", "", 7, 3, 1),  Pin(0, 0, "u2", "", "", 7, 1, 1),
                       Pin(0, 0, "J1", "", "", 7, -1, 1), Pin(0, 0, "U1", "", "", 7, 1, 1)};
    v.board.BottomPins = {Pin(0, 0, "R1", "", "", 7, 1, 1), Pin(0, 0, "R1", "", "", 7, 2, 1),
                          Pin(0, 0, "R1", "", "", 7, 3, 1), Pin(0, 0, "R1", "", "", 7, 4, 1),
                          Pin(0, 0, "R1", "", "", 7, 5, 1), Pin(0, 0, "Q1", "", "", 7, 2, 1)};
  }
};

class PinListTest : public ::testing::Test, protected PinBoard {};

struct PinListCase {
  const char* list;
  std::string result;
  std::vector<int16_t> top, bottom;  // colours afterwards
  std::string topList, bottomList;   // highlight lists afterwards
};

TEST_F(PinListTest, MarksByBudgetAndColoursBySide) {
  const std::vector<int16_t> plain(6, 7);
  const PinListCase cases[] = {
      // Three top pins are all drawn in TermColours[2].
      {"U1.1 U1.2 U1.3", "T 0", {10, 10, 10, 7, 7, 7}, plain, " 0 1 2", ""},
      // Bottom pins walk TermColours with the budget: 11, 10, 13, 12, 11.
      {"R1.1 R1.2 R1.3", "B 0", plain, {11, 10, 13, 7, 7, 7}, "", " 0 1 2"},
      {"R1.1 R1.2 R1.3 R1.4 R1.5", "B 0", plain, {11, 10, 13, 12, 11, 7}, "", " 0 1 2 3 4"},
      // A top pin spends the first unit, so the bottom pin takes the colour of budget 2.
      {"R1.1 U1.3", "T 2", {7, 7, 10, 7, 7, 7}, {10, 7, 7, 7, 7, 7}, " 2", " 0"},
      // Two blanks enclose an empty entry, which takes a unit of the budget at the start.
      {"U1.2  R1.2", "T 1", {7, 10, 7, 7, 7, 7}, {7, 13, 7, 7, 7, 7}, " 1", " 1"},
      // Top pins come first whatever the order of the entries.
      {"Q1.2 U1.3", "T 2", {7, 7, 10, 7, 7, 7}, {7, 7, 7, 7, 7, 10}, " 2", " 5"},
      // One entry marks one pin: the duplicate key further on is not reached.
      {"U1.1", "T 0", {10, 7, 7, 7, 7, 7}, plain, " 0", ""},
      // An entry is not used up: an unmatched entry leaves a unit for the duplicate.
      {"  U1.1 U1.9 ", "T 0", {10, 7, 7, 7, 7, 10}, plain, " 0 5", ""},
      {"J1.-1", "T 4", {7, 7, 7, 7, 10, 7}, plain, " 4", ""},
      // Keys match whatever the case, but with no leading zeros.
      {"U1.01", "", plain, plain, "", ""},
      {"u1.1", "T 0", {10, 7, 7, 7, 7, 7}, plain, " 0", ""},
      {"U2.1", "T 3", {7, 7, 7, 10, 7, 7}, plain, " 3", ""},
      {"u2.1", "T 3", {7, 7, 7, 10, 7, 7}, plain, " 3", ""},
      {"U1", "", plain, plain, "", ""},
      {"U1.", "", plain, plain, "", ""},
      {"", "", plain, plain, "", ""},
      {"    ", "", plain, plain, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    PinBoard fresh;
    EXPECT_EQ(HighlightPinList(fresh.v, c.list), c.result);
    EXPECT_EQ(Colours(fresh.v.board.TopPins), c.top);
    EXPECT_EQ(Colours(fresh.v.board.BottomPins), c.bottom);
    EXPECT_EQ(fresh.v.marks.TopPinHighlights, c.topList);
    EXPECT_EQ(fresh.v.marks.BottomPinHighlights, c.bottomList);
  }
}

TEST_F(PinListTest, AppendsToListsWithoutClearingOrRedrawing) {
  v.marks.TopPinHighlights = " 4";
  v.board.TopPins[4].Colour = 10;
  v.marks.TopNailHighlights = " 0";
  EXPECT_EQ(HighlightPinList(v, "U1.2"), "T 1");
  EXPECT_EQ(v.marks.TopPinHighlights, " 4 1");
  EXPECT_EQ(v.board.TopPins[4].Colour, 10);
  EXPECT_EQ(v.marks.TopNailHighlights, " 0");
  EXPECT_EQ(Redraws(), 0u);
}

TEST_F(PinListTest, TermColoursAreReadAsTheyStand) {
  v.settings.TermColours = {1, 2, 3, 4};
  HighlightPinList(v, "U1.3 R1.2 R1.3 R1.4 R1.5");
  EXPECT_EQ(v.board.TopPins[2].Colour, 3);
  EXPECT_EQ(Colours(v.board.BottomPins), (std::vector<int16_t>{7, 3, 4, 1, 2, 7}));
}

// The lists and the nail detail window name a pin PART.NAME; an entry may do the same.
TEST(PinListNames, AnEntryNamesAPinByNumberFirstThenByName) {
  struct Case {
    const char* list;
    std::string result;
    std::vector<std::string> missing;
  };
  const Case cases[] = {
      {"U21.DQ3", "T 1", {}},     {"u21.dq3", "T 1", {}},
      {"U21.3", "T 2", {}},  // pin 3 by number, not the pin named 3
      {"U21.7", "T 1", {}},  // DQ3 by its number
      {"U21.VSS", "B 0", {}},     {"U21.NONE", "", {"U21.NONE"}},
      {"U2.DQ3", "", {"U2.DQ3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    FindRig rig;
    rig.v.board.TopPins = {Pin(0, 0, "U21", "3", "", 7, 9, 1), Pin(0, 0, "U21", "DQ3", "", 7, 7, 1),
                           Pin(0, 0, "U21", "A", "", 7, 3, 1)};
    rig.v.board.BottomPins = {Pin(0, 0, "U21", "VSS", "", 7, 17, 2)};
    std::vector<std::string> missing;
    const auto first = MarkPinList(rig.v, c.list, &missing);
    EXPECT_EQ(first ? (first->top ? "T " : "B ") + std::to_string(first->index) : "", c.result);
    EXPECT_EQ(missing, c.missing);
  }
}

TEST(PinListLimits, ListsAndBoardsBeyondSixteenBitCountersWork) {
  FindRig rig;
  Viewer& v = rig.v;
  v.board.TopPins.assign(40000, Pin(0, 0, "U1", "", "", 7, 1, 1));
  v.board.TopPins.back() = Pin(0, 0, "U9", "", "", 7, 9, 1);
  v.board.BottomPins = {Pin(0, 0, "R1", "", "", 7, 1, 1)};
  std::string list;
  for (int i = 0; i < 40000; ++i) list += "X" + std::to_string(i) + ".1 ";
  list += "U9.9 R1.1";
  EXPECT_EQ(HighlightPinList(v, list), "T 39999");
  EXPECT_EQ(v.marks.TopPinHighlights, " 39999");
  EXPECT_EQ(v.marks.BottomPinHighlights, " 0");
  EXPECT_EQ(v.board.BottomPins[0].Colour, v.settings.TermColours[2]);
}

}  // namespace
}  // namespace orvane::test
