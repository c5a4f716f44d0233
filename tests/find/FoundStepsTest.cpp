// Stepping through what a find marked: each item in turn on its side, in the middle of the
// view at the find scale, its readout and place in the status bar, the marks kept.

#include <gtest/gtest.h>

#include "FindRig.h"
#include "find/FindCommands.h"
#include "find/FoundSteps.h"
#include "probe/Highlights.h"

namespace orvane::test {
namespace {

// Net GND has pin U1.1 and nail 7 on the top side, pin R1.1 and nail 9 on the bottom.
struct StepBoard : FindRig {
  StepBoard() {
    Board& b = v.board;
    b.Outline = {{.X = 0, .Y = 0}, {.X = 9000, .Y = 6000}};
    b.TopPins = {Pin(1000, 1000, "U1", "1", "GND", 7, 1, 1),
                 Pin(2000, 1000, "U1", "2", "CLK", 7, 2, 1)};
    b.BottomPins = {Pin(3000, 2000, "R1", "1", "GND", 7, 1, 1)};
    b.TopNails = {Nail(1500, 1500, "7", "GND", "Signal")};
    b.BottomNails = {Nail(4000, 3000, "8", "CLK", "", ""),
                     Nail(5000, 3500, "9", "GND", "Power", "B2")};
    b.TopParts = {Box(900, 900, 2100, 1100)};
    b.BottomParts = {Box(2900, 1900, 3100, 2100, "R1")};
  }

  // The canvas point of the item in the middle, which the step must have put there.
  void ExpectInTheMiddle(double x, double y) const {
    EXPECT_NEAR(x, 4500, 0.01);
    EXPECT_NEAR(y, 3000, 0.01);
  }
};

class FoundStepsTest : public testing::Test, protected StepBoard {};

TEST_F(FoundStepsTest, StepsThroughANetOnBothSidesAndRound) {
  shell.inputAnswers = {"gnd"};
  FindNet(v);
  const std::string marks = v.marks.TopPinHighlights + v.marks.TopNailHighlights +
                            v.marks.BottomPinHighlights + v.marks.BottomNailHighlights;
  struct Step {
    bool forward;
    std::string status;
    bool top;
  };
  const Step steps[] = {
      {true, "Pin:U1.1  Net:GND  1 of 4", true},
      {true, "Nail:7  Type:Signal  Grid:A1  Net:GND  2 of 4", true},
      {true, "Pin:R1.1  Net:GND  3 of 4", false},
      {true, "Nail:9  Type:Power  Grid:B2  Net:GND  4 of 4", false},
      {true, "Pin:U1.1  Net:GND  1 of 4", true},
      {false, "Nail:9  Type:Power  Grid:B2  Net:GND  4 of 4", false},
      {false, "Pin:R1.1  Net:GND  3 of 4", false},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(StepThroughFound(v, s.forward));
    EXPECT_EQ(shell.status, s.status);
    EXPECT_EQ(v.view.ShowTop, s.top) << s.status;
    EXPECT_EQ(v.view.BoardScale, v.settings.FindScale);
  }
  ExpectInTheMiddle(v.board.BottomPins[0].X, v.board.BottomPins[0].Y);
  EXPECT_EQ(v.marks.TopPinHighlights + v.marks.TopNailHighlights + v.marks.BottomPinHighlights +
                v.marks.BottomNailHighlights,
            marks)
      << "the marks stay";
  EXPECT_EQ(v.board.BottomNails[1].Colour, v.settings.PinNailHighlightColour);
}

TEST_F(FoundStepsTest, AfterAFindTheFirstStepGoesOnFromTheItemItShows) {
  shell.findAnswers = {{"r1.1", "U1.2", ""}};
  FindPin(v);  // shows U1.2, the first pin marked (top pins come first)
  ExpectInTheMiddle(v.board.TopPins[1].X, v.board.TopPins[1].Y);
  ASSERT_TRUE(StepThroughFound(v, true));
  EXPECT_EQ(shell.status, "Pin:R1.1  Net:GND  2 of 2");
  EXPECT_FALSE(v.view.ShowTop);
  ExpectInTheMiddle(v.board.BottomPins[0].X, v.board.BottomPins[0].Y);

  // Find component U1.1.2: the box and its two pins; the box is shown, by its corner.
  shell.inputAnswers = {"u1.1.2"};
  FindComponent(v);
  ASSERT_TRUE(StepThroughFound(v, false));
  EXPECT_EQ(shell.status, "Pin:U1.2  Net:CLK  2 of 3");
  ASSERT_TRUE(StepThroughFound(v, true));
  EXPECT_EQ(shell.status, "Part:U1  3 of 3");
  ExpectInTheMiddle(v.board.TopParts[0].X1, v.board.TopParts[0].Y1);
}

TEST_F(FoundStepsTest, NothingHappensWithFewerThanTwoItemsMarked) {
  shell.status = "before";
  EXPECT_FALSE(StepThroughFound(v, true));
  shell.findAnswers = {{"u1.1", "", ""}};
  FindPin(v);
  const double x = v.board.TopPins[0].X;
  const std::string status = shell.status;
  EXPECT_FALSE(StepThroughFound(v, true));
  EXPECT_FALSE(StepThroughFound(v, false));
  EXPECT_EQ(shell.status, status);
  EXPECT_EQ(v.board.TopPins[0].X, x);
}

TEST_F(FoundStepsTest, EachItemCountsOnceAndNewMarksStartAfresh) {
  // One nail matched by three terms stands three times in its list.
  v.marks.TopNailHighlights = " 0 0 0";
  v.marks.BottomNailHighlights = " 1 5";  // 5 is no nail of the board
  const std::vector<MarkedItem> items = MarkedItems(v);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].top);
  EXPECT_EQ(items[1].index, 1u);
  ASSERT_TRUE(StepThroughFound(v, true));
  ASSERT_TRUE(StepThroughFound(v, true));
  EXPECT_EQ(shell.status, "Nail:9  Type:Power  Grid:B2  Net:GND  2 of 2");

  ClearPinNailHighlights(v);
  v.marks.TopPinHighlights = " 0 1";
  ASSERT_TRUE(StepThroughFound(v, true));
  EXPECT_EQ(shell.status, "Pin:U1.1  Net:GND  1 of 2") << "new marks, a new count";
}

}  // namespace
}  // namespace orvane::test
