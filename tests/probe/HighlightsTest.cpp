#include "probe/Highlights.h"

#include <gtest/gtest.h>

#include "ProbeRig.h"

namespace orvane::test {
namespace {

TEST(HighlightListFormat, AppendWritesALeadingBlankBeforeEachIndex) {
  std::string list;
  AppendHighlight(list, 12);
  EXPECT_EQ(list, " 12");
  AppendHighlight(list, 40);
  EXPECT_EQ(list, " 12 40");
  AppendHighlight(list, 70000);  // indices are not limited to 16 bits
  EXPECT_EQ(list, " 12 40 70000");
}

TEST(HighlightListFormat, SetWritesTheIndexAlone) {
  std::string list = " 3 4";
  SetHighlight(list, 5);
  EXPECT_EQ(list, "5");
}

struct ReadCase {
  std::string list;
  std::vector<int64_t> entries;
  bool empty;
};

TEST(HighlightListFormat, ReadsEntriesInOrderAndTellsEmptiness) {
  const ReadCase cases[] = {
      {"", {}, true},
      {"   ", {}, true},
      {" 0", {0}, false},
      {" 12", {12}, false},
      {" 12 40 7", {12, 40, 7}, false},
      {"5", {5}, false},
      {" 4 4", {4, 4}, false},
      {" 12 40 ", {12, 40}, false},
      {" 40000 5000000000", {40000, 5000000000}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadHighlightList(c.list), c.entries) << '"' << c.list << '"';
    EXPECT_EQ(IsHighlightListEmpty(c.list), c.empty) << '"' << c.list << '"';
  }
}

TEST(HighlightListFormat, EmptinessOfListsJoinedEndToEnd) {
  EXPECT_TRUE(IsHighlightListEmpty(std::string() + "" + "  " + ""));
  EXPECT_FALSE(IsHighlightListEmpty(std::string() + "" + " 0" + ""));
}

// Four pins, nails and boxes per side, all in their normal colour 7.
struct HighlightBoard : ProbeRig {
  HighlightBoard() {
    for (int i = 0; i < 4; ++i) {
      v.board.TopPins.push_back(Pin(i, 0));
      v.board.BottomPins.push_back(Pin(i, 0));
      v.board.TopNails.push_back(Nail(i, 0));
      v.board.BottomNails.push_back(Nail(i, 0));
      v.board.TopParts.push_back(Box(i, 0, i + 1, 1));
      v.board.BottomParts.push_back(Box(i, 0, i + 1, 1));
    }
  }
  template <class Record>
  static std::vector<int16_t> Colours(const std::vector<Record>& records) {
    std::vector<int16_t> out;
    for (const auto& r : records) out.push_back(r.Colour);
    return out;
  }
};

struct ClearCase {
  std::string list;
  std::vector<int16_t> coloursAfter;  // of the four records, all marked 10 before
};

TEST(ClearHighlights, RestoresTheListedRecordsOnly) {
  const ClearCase cases[] = {
      {"", {10, 10, 10, 10}},
      {" 1 3", {10, 7, 10, 7}},
      {"2", {10, 10, 7, 10}},
      {" 0 0", {7, 10, 10, 10}},
      // Left from a larger board: entries beyond the array are skipped.
      {" 9 1 40000 4", {10, 7, 10, 10}},
  };
  for (const auto& c : cases) {
    HighlightBoard b;
    for (auto& p : b.v.board.TopPins) p.Colour = 10;
    b.v.marks.TopPinHighlights = c.list;
    ClearPinNailHighlights(b.v);
    EXPECT_EQ(HighlightBoard::Colours(b.v.board.TopPins), c.coloursAfter) << c.list;
    EXPECT_EQ(b.v.marks.TopPinHighlights, "") << c.list;
  }
}

TEST(ClearHighlights, PinsAndNailsOfBothSidesGoBackToTheCurrentNormalColour) {
  for (const bool showTop : {true, false}) {
    HighlightBoard b;
    b.v.view.ShowTop = showTop;
    b.v.settings.PinNailColour = 3;  // the colour written is the setting as it stands now
    b.v.board.TopPins[0].Colour = 10, b.v.marks.TopPinHighlights = " 0";
    b.v.board.BottomPins[1].Colour = 10, b.v.marks.BottomPinHighlights = " 1";
    b.v.board.TopNails[2].Colour = 12, b.v.marks.TopNailHighlights = " 2";  // a find's term colour
    b.v.board.BottomNails[3].Colour = 13, b.v.marks.BottomNailHighlights = " 3";
    b.v.board.TopParts[0].Colour = 10, b.v.marks.TopPartHighlights = "0";

    ClearPinNailHighlights(b.v);

    EXPECT_EQ(HighlightBoard::Colours(b.v.board.TopPins), (std::vector<int16_t>{3, 7, 7, 7}));
    EXPECT_EQ(HighlightBoard::Colours(b.v.board.BottomPins), (std::vector<int16_t>{7, 3, 7, 7}));
    EXPECT_EQ(HighlightBoard::Colours(b.v.board.TopNails), (std::vector<int16_t>{7, 7, 3, 7}));
    EXPECT_EQ(HighlightBoard::Colours(b.v.board.BottomNails), (std::vector<int16_t>{7, 7, 7, 3}));
    EXPECT_EQ(b.v.marks.TopPinHighlights + b.v.marks.BottomPinHighlights +
                  b.v.marks.TopNailHighlights + b.v.marks.BottomNailHighlights,
              "");
    // The part lists are left to ClearPartHighlights.
    EXPECT_EQ(b.v.marks.TopPartHighlights, "0");
    EXPECT_EQ(b.v.board.TopParts[0].Colour, 10);
  }
}

TEST(ClearHighlights, PartsOfBothSidesGoBackToPartColour) {
  HighlightBoard b;
  b.v.view.ShowTop = false;
  b.v.settings.PartColour = 5;
  b.v.board.TopParts[1].Colour = 10, b.v.marks.TopPartHighlights = "1";
  b.v.board.BottomParts[2].Colour = 10, b.v.marks.BottomPartHighlights = " 2 7";
  b.v.board.TopPins[0].Colour = 10, b.v.marks.TopPinHighlights = " 0";

  ClearPartHighlights(b.v);

  EXPECT_EQ(HighlightBoard::Colours(b.v.board.TopParts), (std::vector<int16_t>{7, 5, 7, 7}));
  EXPECT_EQ(HighlightBoard::Colours(b.v.board.BottomParts), (std::vector<int16_t>{7, 7, 5, 7}));
  EXPECT_EQ(b.v.marks.TopPartHighlights + b.v.marks.BottomPartHighlights, "");
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 0");
  EXPECT_EQ(b.v.board.TopPins[0].Colour, 10);
}

TEST(ClearHighlights, ListsOutliveASmallerOrEmptiedBoard) {
  HighlightBoard b;
  b.v.marks.TopPinHighlights = " 0 3";
  b.v.marks.TopPartHighlights = " 3";
  b.v.board.TopPins.resize(1);
  b.v.board.TopPins[0].Colour = 10;
  b.v.board.TopParts.clear();
  ClearPinNailHighlights(b.v);
  ClearPartHighlights(b.v);
  EXPECT_EQ(b.v.board.TopPins[0].Colour, 7);
  EXPECT_EQ(b.v.marks.TopPinHighlights, "");
  EXPECT_EQ(b.v.marks.TopPartHighlights, "");
}

}  // namespace
}  // namespace orvane::test
