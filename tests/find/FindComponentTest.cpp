#include <optional>

#include "FindRig.h"
#include "find/FindCommands.h"
#include "render/Palette.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

struct ComponentBoard : FindRig {
  ComponentBoard() {
    Board& b = v.board;
    b.TopParts = {Box(1000, 1000, 2000, 1500), Box(3000, 2000, 3500, 2500, "C5"),
                  Box(4000, 1000, 4200, 1200, "u7"), Box(5000, 4000, 5500, 4500, "BOTH"),
                  Box(6000, 500, 6500, 900, ".U1.2")};
    b.BottomParts = {Box(6000, 3000, 7000, 3500, "R9"), Box(100, 100, 200, 200, "BOTH")};
    b.TopPins = {Pin(1100, 1100, "U1", "", "", 7, 1, 1), Pin(1900, 1100, "U1", "", "", 7, 2, 1),
                 Pin(3000, 3000, "Q3", "G", "", 7, 1, 1)};
    b.BottomPins = {Pin(1900, 1100, "U1", "", "", 7, 2, 1), Pin(7000, 5000, "Q3", "", "", 7, 2, 1)};
  }

  const PartBox& ShownBox(size_t i) const {
    return (v.view.ShowTop ? v.board.TopParts : v.board.BottomParts)[i];
  }
};

class FindComponentTest : public ::testing::Test, protected ComponentBoard {};

struct ComponentCase {
  const char* answer;
  std::optional<size_t> box;  // index of the box found, on the side shown afterwards
  bool topShown;
  std::string topParts, bottomParts;  // part highlight lists afterwards
  std::string topPins, bottomPins;    // pin highlight lists afterwards
  std::string status;                 // what the status bar says afterwards
};

TEST(FindComponent, FindsTheBoxMarksItsPinsAndCentresItsCorner) {
  const ComponentCase cases[] = {
      {"u1", 0, true, "0", "", "", "", ""},
      {"  c5  ", 1, true, "1", "", "", "", ""},
      {"U7", 2, true, "2", "", "", "", ""},     // stored as u7: found whatever the case
      {"BOTH", 3, true, "3", "", "", "", ""},   // top side searched first
      {"r9", 0, false, "", "0", "", "", ""},    // on the hidden side: turned
      {".U1.2", 4, true, "4", "", "", "", ""},  // a leading "." names no pins
      {"U1.1.2", 0, true, "0", "", " 0 1", "", ""},
      {"U1.2", 0, true, "0", "", " 1", "", ""},  // the bottom U1.2 is beyond the budget
      {"U1.", 0, true, "0", "", "", "", "Pin: U1. not found"},  // the entry U1. matches no pin
      {"U1..", 0, true, "0", "", "", "", "Pin: U1. not found"},
      // Pins, but no box Q3.
      {"Q3.1.2", std::nullopt, true, "", "", " 2", " 1",
       "Part: Q3 not found | 1 found on the side not shown: pin Q3.2"},
      {".", std::nullopt, true, "", "", "", "", "Part: . not found"},
      // A pin by its name (Q3.G), another by its number.
      {"Q3.g.2", std::nullopt, true, "", "", " 2", " 1",
       "Part: Q3 not found | 1 found on the side not shown: pin Q3.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ComponentBoard rig;
    rig.shell.inputAnswers = {c.answer};
    FindComponent(rig.v);
    EXPECT_EQ(rig.v.view.ShowTop, c.topShown);
    EXPECT_EQ(rig.v.marks.TopPartHighlights, c.topParts);
    EXPECT_EQ(rig.v.marks.BottomPartHighlights, c.bottomParts);
    EXPECT_EQ(rig.v.marks.TopPinHighlights, c.topPins);
    EXPECT_EQ(rig.v.marks.BottomPinHighlights, c.bottomPins);
    EXPECT_EQ(rig.Redraws(), 1u);
    EXPECT_EQ(rig.shell.status, c.status);
    if (!c.box) {
      EXPECT_EQ(rig.v.view.BoardScale, 1000);
      EXPECT_EQ(rig.v.board.TopParts[0].X1, 1000);
      continue;
    }
    const PartBox& box = rig.ShownBox(*c.box);
    EXPECT_EQ(box.Colour, 10);
    EXPECT_EQ(rig.v.view.BoardScale, 4000);
    EXPECT_NEAR(box.X1, 4500, 1e-3);
    EXPECT_NEAR(box.Y1, 3000, 1e-3);
  }
}

TEST_F(FindComponentTest, AsksWithTheBoardsOwnExamples) {
  FindComponent(v);
  ASSERT_EQ(shell.inputPrompts.size(), 1u);
  EXPECT_EQ(shell.inputPrompts[0].first, "Please Input the Componet(Part) Name e.g. " + kWideColon +
                                             "U1\r\nOr you can input part.pinNumber e.g.:U1.1");
  EXPECT_EQ(shell.inputPrompts[0].second, "Find Componet(Part)");
}

TEST_F(FindComponentTest, MarksPinsOfBothSidesInTheirColours) {
  shell.inputAnswers = {"q3.1.2"};
  FindComponent(v);
  EXPECT_EQ(v.board.TopPins[2].Colour, 10);
  EXPECT_EQ(v.board.BottomPins[1].Colour, 10);  // TermColours[2], the budget being 2
  // No box Q3: the board is redrawn with the marked top pin in its colour, view unchanged.
  bool drawnMarked = false;
  for (const auto& c : canvas.Calls(RecordingSurface::Op::Circle))
    drawnMarked |= c.x1 == 3000 && c.y1 == 3000 && c.colour == PaletteColour(10);
  EXPECT_TRUE(drawnMarked);
}

TEST_F(FindComponentTest, ACancelledAnswerKeepsHighlightsAndView) {
  v.board.TopPins[0].Colour = 13;
  v.marks.TopPinHighlights = " 0";
  v.board.TopParts[1].Colour = 10;
  v.marks.TopPartHighlights = "1";
  for (const char* answer : {"", "   "}) {
    shell.inputAnswers = {answer};
    FindComponent(v);
  }
  EXPECT_EQ(shell.inputPrompts.size(), 2u);
  EXPECT_EQ(v.board.TopPins[0].Colour, 13);
  EXPECT_EQ(v.marks.TopPinHighlights, " 0");
  EXPECT_EQ(v.board.TopParts[1].Colour, 10);
  EXPECT_EQ(v.marks.TopPartHighlights, "1");
  EXPECT_EQ(v.view.BoardScale, 1000);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(FindComponentTest, ClearsEveryEarlierHighlightFirst) {
  v.board.TopParts[1].Colour = 10;
  v.marks.TopPartHighlights = "1";
  v.board.BottomPins[0].Colour = 11;
  v.marks.BottomPinHighlights = " 0";
  shell.inputAnswers = {"U1"};
  FindComponent(v);
  EXPECT_EQ(v.board.TopParts[1].Colour, 7);
  EXPECT_EQ(v.board.BottomPins[0].Colour, 7);
  EXPECT_EQ(v.marks.BottomPinHighlights, "");
  EXPECT_EQ(v.marks.TopPartHighlights, "0");
}

TEST_F(FindComponentTest, AHiddenSideBoxIsShownFromItsOwnFaceAtTheFindScale) {
  shell.inputAnswers = {"R9"};
  FindComponent(v);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(shell.sideCaption, "Bottom");
  EXPECT_EQ(v.view.BoardScale, v.settings.FindScale);
  // After the turn X1 is the right edge: the top-right corner comes to the middle.
  const PartBox& box = v.board.BottomParts[0];
  EXPECT_NEAR(box.X1, 4500, 1e-3);
  EXPECT_NEAR(box.X2, 500, 1e-3);
  EXPECT_NEAR(box.Y1, 3000, 1e-3);
}

TEST_F(FindComponentTest, ATopBoxTurnsTheBoardBackFromTheBottomWhateverTheScale) {
  TurnBoard(v);
  v.view.BoardScale = 3000;
  v.settings.FindScale = 5000;
  shell.inputAnswers = {"C5"};
  FindComponent(v);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, 5000);
  EXPECT_NEAR(v.board.TopParts[1].X1, 4500, 1e-3);
  EXPECT_NEAR(v.board.TopParts[1].Y1, 3000, 1e-3);
}

}  // namespace
}  // namespace orvane::test
