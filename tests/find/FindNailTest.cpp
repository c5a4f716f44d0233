#include <array>

#include "FindRig.h"
#include "find/FindCommands.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

using Fields = std::array<std::string, 3>;

struct NailBoard : FindRig {
  NailBoard() {
    v.board.TopNails = {Nail(1000, 1000, "10", "GND", "Signal"), Nail(2000, 1000, "20", "", "", ""),
                        Nail(3000, 1000, "A5", "", "", ""), Nail(4000, 1000, "b7", "", "", ""),
                        Nail(5000, 1000, "44", "", "", "")};
    v.board.BottomNails = {Nail(1000, 2000, "", "", "", ""), Nail(2000, 2000, "10", "", "", ""),
                           Nail(6000, 5000, "30", "VCC", "Power", "C3")};
  }
};

class FindNailTest : public ::testing::Test, protected NailBoard {};

struct NailCase {
  Fields fields;
  std::vector<int16_t> top, bottom;  // colours afterwards
  std::string topList, bottomList;
  bool found;
};

TEST(FindNail, SpendsTheBudgetOverThreePassesInTermColours) {
  const std::vector<int16_t> top(5, 7), bottom(3, 7);
  const NailCase cases[] = {
      // Three terms, three nails: 11, 10, 13 in scan order, not in field order.
      {{"20", "A5", "30"}, {7, 11, 10, 7, 7}, {7, 7, 13}, " 1 2", " 2", true},
      {{"30", "a5", "20"}, {7, 11, 10, 7, 7}, {7, 7, 13}, " 1 2", " 2", true},
      // One nail, three non-blank terms: matched in each pass, ends in 13, listed thrice.
      {{"20", "XX", "YY"}, {7, 13, 7, 7, 7}, bottom, " 1 1 1", "", true},
      // The same name in two fields: two passes.
      {{"20", "$", "20"}, {7, 13, 7, 7, 7}, bottom, " 1 1", "", true},
      // One term spends the budget on the top nail; the bottom "10" is not reached.
      {{"10", "$", "$"}, {13, 7, 7, 7, 7}, bottom, " 0", "", true},
      // An emptied field is blank yet matches the nail with the empty name.
      {{"", "A5", "30"}, {7, 7, 10, 7, 7}, {13, 7, 7}, " 2", " 0", true},
      // A name stored in lower case is found whatever the case typed.
      {{"B7", "XX", "YY"}, {7, 7, 7, 13, 7}, bottom, " 3 3 3", "", true},
      {{"$", "$", "$"}, top, bottom, "", "", false},
      {{"", "", ""}, top, bottom, "", "", false},  // closed from the title bar
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields[0] + "|" + c.fields[1] + "|" + c.fields[2]);
    NailBoard rig;
    rig.shell.status = "before";
    rig.shell.findAnswers = {c.fields};
    FindNail(rig.v);
    EXPECT_EQ(Colours(rig.v.board.TopNails), c.top);
    EXPECT_EQ(Colours(rig.v.board.BottomNails), c.bottom);
    EXPECT_EQ(rig.v.marks.TopNailHighlights, c.topList);
    EXPECT_EQ(rig.v.marks.BottomNailHighlights, c.bottomList);
    EXPECT_EQ(rig.Redraws(), 1u);
    EXPECT_EQ(rig.v.view.BoardScale, c.found ? 4000 : 1000);
    if (c.fields == Fields{"$", "$", "$"} || c.fields == Fields{"", "", ""}) {
      EXPECT_EQ(rig.shell.status, "before");  // nothing was asked for
    }
  }
}

TEST_F(FindNailTest, AsksThroughTheDialogPrefilledWithDollars) {
  FindNail(v);
  ASSERT_EQ(shell.findRequests.size(), 1u);
  const FindDialogRequest& request = shell.findRequests[0];
  EXPECT_EQ(request.caption, "Find Nail");
  EXPECT_EQ(request.example, "Please Input Nail Name e.g. " + kWideColon + "10");
  EXPECT_EQ(request.fields, (Fields{"$", "$", "$"}));
}

TEST_F(FindNailTest, ANailNamedDollarMatchesEveryFieldLeftAtDollar) {
  v.board.TopNails[4].Nail = "$";
  shell.findAnswers = {{"ZZ", "$", "$"}};
  FindNail(v);
  EXPECT_EQ(Colours(v.board.TopNails), (std::vector<int16_t>{7, 7, 7, 7, 13}));
  EXPECT_EQ(v.marks.TopNailHighlights, " 4");
  EXPECT_EQ(shell.status, "Nail:$ Net: Type:  Grid: | Nail: ZZ not found");
}

TEST_F(FindNailTest, DescribesTheFirstHitAndCentresIt) {
  shell.findAnswers = {{" 10 ", "$", "$"}};
  FindNail(v);
  EXPECT_EQ(shell.status, "Nail:10 Net:GND Type:Signal  Grid:A1");
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_NEAR(v.board.TopNails[0].X, 4500, 1e-3);
  EXPECT_NEAR(v.board.TopNails[0].Y, 3000, 1e-3);
}

TEST_F(FindNailTest, AFirstHitOnTheHiddenSideTurnsTheBoard) {
  shell.findAnswers = {{"30", "$", "$"}};
  FindNail(v);
  EXPECT_EQ(shell.status, "Nail:30 Net:VCC Type:Power  Grid:C3");
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, 4000);
  EXPECT_NEAR(v.board.BottomNails[2].X, 4500, 1e-3);
  EXPECT_NEAR(v.board.BottomNails[2].Y, 3000, 1e-3);
}

TEST_F(FindNailTest, AHiddenSideNailThatIsNotTheFirstHitLeavesTheSide) {
  shell.findAnswers = {{"30", "20", "$"}};
  FindNail(v);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(v.board.BottomNails[2].Colour, 13);
  EXPECT_NEAR(v.board.TopNails[1].X, 4500, 1e-3);
}

TEST_F(FindNailTest, ATopNailFoundWhileTheBottomIsShownTurnsBack) {
  TurnBoard(v);
  shell.findAnswers = {{"10", "$", "$"}};
  FindNail(v);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(v.board.BottomNails[1].Colour, 7);
  EXPECT_NEAR(v.board.TopNails[0].X, 4500, 1e-3);
}

TEST_F(FindNailTest, BlankTermsStillClearEveryHighlight) {
  v.board.TopNails[3].Colour = 10;
  v.marks.TopNailHighlights = " 3";
  v.board.BottomParts = {Box(0, 0, 10, 10, "R1")};
  v.board.BottomParts[0].Colour = 10;
  v.marks.BottomPartHighlights = "0";
  FindNail(v);  // the dialog closed from its title bar
  EXPECT_EQ(v.board.TopNails[3].Colour, 7);
  EXPECT_EQ(v.board.BottomParts[0].Colour, 7);
  EXPECT_EQ(v.marks.TopNailHighlights, "");
  EXPECT_EQ(v.marks.BottomPartHighlights, "");
  EXPECT_EQ(Redraws(), 1u);
}

}  // namespace
}  // namespace orvane::test
