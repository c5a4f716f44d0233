#include "FindRig.h"
#include "find/FindCommands.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

struct NetBoard : FindRig {
  NetBoard() {
    Board& b = v.board;
    b.Outline = {{.X = 0, .Y = 0}, {.X = 9000, .Y = 6000}};
    b.TopPins = {Pin(1000, 1000, "U1", "1", "GND", 7, 1, 1),
                 Pin(2000, 1000, "U1", "2", "VCC", 7, 2, 1),
                 Pin(3000, 1000, "U1", "3", "vcc", 7, 3, 1)};
    b.BottomPins = {Pin(1000, 2000, "R1", "1", "GND", 7, 1, 1),
                    Pin(2000, 2000, "R1", "2", "SENSE", 7, 2, 1)};
    b.TopNails = {Nail(1000, 3000, "1", "GND", "", ""), Nail(2000, 3000, "2", "VCC", "", "")};
    b.BottomNails = {Nail(1000, 4000, "3", "SENSE", "", ""), Nail(2000, 4000, "4", "GND", "", "")};
  }
};

class FindNetTest : public ::testing::Test, protected NetBoard {};

struct NetCase {
  const char* answer;
  std::string status;
  std::vector<int16_t> topPins, bottomPins, topNails, bottomNails;  // colours afterwards
  std::string topPinList, bottomPinList, topNailList, bottomNailList;
};

TEST(FindNet, MarksEveryPinAndNailOfTheNetOnBothSides) {
  const NetCase cases[] = {
      {"gnd",
       "Net:GND | 2 found on the side not shown: nail 4, pin R1.1",
       {10, 7, 7},
       {10, 7},
       {10, 7},
       {7, 10},
       " 0",
       " 0",
       " 0",
       " 1"},
      // Names match whatever their case: "vcc" and "VCC" are one net.
      {" vcc ", "Net:VCC", {7, 10, 10}, {7, 7}, {7, 10}, {7, 7}, " 1 2", "", " 1", ""},
      // Only on the hidden side: marked there, nothing marked on the side shown.
      {"SENSE",
       "Net:SENSE | 2 found on the side not shown: nail 3, pin R1.2",
       {7, 7, 7},
       {7, 10},
       {7, 7},
       {10, 7},
       "",
       " 1",
       "",
       " 0"},
      {"NONE", "Net:NONE not found", {7, 7, 7}, {7, 7}, {7, 7}, {7, 7}, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    NetBoard rig;
    rig.shell.inputAnswers = {c.answer};
    FindNet(rig.v);
    EXPECT_EQ(rig.shell.status, c.status);
    EXPECT_TRUE(rig.v.view.ShowTop);
    EXPECT_EQ(Colours(rig.v.board.TopPins), c.topPins);
    EXPECT_EQ(Colours(rig.v.board.BottomPins), c.bottomPins);
    EXPECT_EQ(Colours(rig.v.board.TopNails), c.topNails);
    EXPECT_EQ(Colours(rig.v.board.BottomNails), c.bottomNails);
    EXPECT_EQ(rig.v.marks.TopPinHighlights, c.topPinList);
    EXPECT_EQ(rig.v.marks.BottomPinHighlights, c.bottomPinList);
    EXPECT_EQ(rig.v.marks.TopNailHighlights, c.topNailList);
    EXPECT_EQ(rig.v.marks.BottomNailHighlights, c.bottomNailList);
  }
}

TEST_F(FindNetTest, AsksWithTheFirstTopPinsNet) {
  FindNet(v);
  ASSERT_EQ(shell.inputPrompts.size(), 1u);
  EXPECT_EQ(shell.inputPrompts[0].first, "Please Input the Net Name e.g. " + kWideColon + "GND");
  EXPECT_EQ(shell.inputPrompts[0].second, "Find Net");
}

TEST_F(FindNetTest, EndsFittedToTheWholeBoardOnTheSideShown) {
  TurnBoard(v);
  ZoomAt(v, 4, 0, 0);
  v.settings.PinNailHighlightColour = 14;
  shell.inputAnswers = {"GND"};
  FindNet(v);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, 900);  // the fit of the load
  EXPECT_NEAR(v.view.CentreX, 4500, 1e-3);
  EXPECT_NEAR(v.view.CentreY, 3000, 1e-3);
  EXPECT_EQ(v.board.BottomPins[0].Colour, 14);
  EXPECT_EQ(v.board.BottomNails[1].Colour, 14);
  EXPECT_EQ(Redraws(), 1u);
}

TEST_F(FindNetTest, ACancelledAnswerKeepsHighlightsAndView) {
  v.board.TopPins[2].Colour = 13;
  v.marks.TopPinHighlights = " 2";
  v.board.TopParts = {Box(0, 0, 10, 10)};
  v.board.TopParts[0].Colour = 10;
  v.marks.TopPartHighlights = "0";
  shell.status = "before";
  for (const char* answer : {"", "  "}) {
    shell.inputAnswers = {answer};
    FindNet(v);
  }
  EXPECT_EQ(v.board.TopPins[2].Colour, 13);
  EXPECT_EQ(v.marks.TopPinHighlights, " 2");
  EXPECT_EQ(v.board.TopParts[0].Colour, 10);
  EXPECT_EQ(v.marks.TopPartHighlights, "0");
  EXPECT_EQ(v.view.BoardScale, 1000);
  EXPECT_EQ(shell.status, "before");
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(FindNetTest, ClearsEveryEarlierHighlightFirst) {
  v.board.TopPins[2].Colour = 13;
  v.marks.TopPinHighlights = " 2";
  v.board.TopParts = {Box(0, 0, 10, 10)};
  v.board.TopParts[0].Colour = 10;
  v.marks.TopPartHighlights = "0";
  shell.inputAnswers = {"SENSE"};
  FindNet(v);
  EXPECT_EQ(v.board.TopPins[2].Colour, 7);
  EXPECT_EQ(v.marks.TopPinHighlights, "");
  EXPECT_EQ(v.board.TopParts[0].Colour, 7);
  EXPECT_EQ(v.marks.TopPartHighlights, "");
}

}  // namespace
}  // namespace orvane::test
