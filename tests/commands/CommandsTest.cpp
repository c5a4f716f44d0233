#include "commands/Commands.h"

#include "view/Turn.h"
#include "view/ViewFixture.h"

namespace orvane::test {
namespace {

using KeysTest = ViewFixture;

TEST_F(KeysTest, NoKeyDoesAnythingBeforeABoardIsLoaded) {
  v.controls.commandsEnabled = false;
  shell.inputAnswers = {"GND"};
  const auto before = Coordinates();
  for (int key : {vk::kLeft, vk::kUp, vk::kRight, vk::kDown, vk::kEquals, vk::kMinus, vk::kSpace,
                  vk::kP, vk::kC, vk::kN, vk::kA, vk::kZ, vk::kF3, vk::kPageDown, vk::kPageUp}) {
    EXPECT_FALSE(HandleKeyDown(v, key)) << key;
  }
  EXPECT_EQ(Coordinates(), before);
  EXPECT_EQ(v.view.BoardScale, 1000);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_FALSE(shell.navigatorVisible);
  EXPECT_TRUE(shell.inputPrompts.empty());
  EXPECT_TRUE(shell.findRequests.empty());
  EXPECT_EQ(Redraws(), 0u);
}

struct ArrowCase {
  int key;
  double dx, dy;
};

TEST_F(KeysTest, ArrowsPanByATenthOfTheCanvas) {
  const ArrowCase cases[] = {
      {vk::kLeft, 900, 0}, {vk::kUp, 0, 600}, {vk::kRight, -900, 0}, {vk::kDown, 0, -600}};
  for (const auto& c : cases) {
    Reset();
    EXPECT_TRUE(HandleKeyDown(v, c.key));
    EXPECT_EQ(v.board.TopNails[0].X, 400 + c.dx) << c.key;
    EXPECT_EQ(v.board.TopNails[0].Y, 300 + c.dy) << c.key;
    EXPECT_EQ(v.view.CentreX, 500 + c.dx) << c.key;
  }
}

TEST_F(KeysTest, TenLeftArrowsMoveTheBoardOneCanvasWidth) {
  canvas.Resize(8895, 6135);
  for (int i = 0; i < 10; ++i) HandleKeyDown(v, vk::kLeft);
  EXPECT_EQ(v.board.Outline[0].X, 100 + 8895);
  EXPECT_EQ(Redraws(), 10u);
}

TEST_F(KeysTest, ZoomKeysAndZ) {
  HandleKeyDown(v, vk::kEquals);
  EXPECT_EQ(v.view.BoardScale, 2000);
  HandleKeyDown(v, vk::kMinus);
  HandleKeyDown(v, vk::kMinus);
  EXPECT_EQ(v.view.BoardScale, 500);
  HandleKeyDown(v, vk::kZ);
  EXPECT_EQ(v.view.BoardScale, 810);
  EXPECT_NEAR(v.view.CentreX, 4500, 1e-3);
}

TEST_F(KeysTest, SpaceTurnsAndRedraws) {
  HandleKeyDown(v, vk::kSpace);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(shell.sideCaption, "Bottom");
  EXPECT_EQ(Redraws(), 1u);
}

TEST_F(KeysTest, F3ShowsAndHidesTheNavigatorWithoutRedrawing) {
  v.controls.navigatorVisible = true;
  HandleKeyDown(v, vk::kF3);
  EXPECT_FALSE(shell.navigatorVisible);
  HandleKeyDown(v, vk::kF3);
  EXPECT_TRUE(shell.navigatorVisible);
  EXPECT_EQ(Redraws(), 0u);
}

TEST_F(KeysTest, FindKeysOpenTheirPrompts) {
  HandleKeyDown(v, vk::kP);
  HandleKeyDown(v, vk::kA);
  ASSERT_EQ(shell.findRequests.size(), 2u);
  EXPECT_EQ(shell.findRequests[0].caption, "Find Pin");
  EXPECT_EQ(shell.findRequests[1].caption, "Find Nail");
  HandleKeyDown(v, vk::kC);
  HandleKeyDown(v, vk::kN);
  ASSERT_EQ(shell.inputPrompts.size(), 2u);
  EXPECT_EQ(shell.inputPrompts[0].second, "Find Componet(Part)");
  EXPECT_EQ(shell.inputPrompts[1].second, "Find Net");
}

// Page Down and Page Up step through what a net find marked, the marks kept.
TEST_F(KeysTest, PageDownAndPageUpStepThroughWhatWasFound) {
  shell.inputAnswers = {"GND"};
  HandleKeyDown(v, vk::kN);
  EXPECT_TRUE(HandleKeyDown(v, vk::kPageDown));
  EXPECT_EQ(shell.status, "Pin:U1.1  Net:GND  1 of 2");
  EXPECT_TRUE(HandleKeyDown(v, vk::kPageDown));
  EXPECT_EQ(shell.status, "Nail:1  Type:T  Grid:A1  Net:GND  2 of 2");
  EXPECT_NEAR(v.board.TopNails[0].X, 4500, 0.01);
  EXPECT_TRUE(HandleKeyDown(v, vk::kPageUp));
  EXPECT_EQ(shell.status, "Pin:U1.1  Net:GND  1 of 2");
  EXPECT_EQ(v.marks.TopPinHighlights + v.marks.TopNailHighlights, " 0 0");
}

// Esc takes every mark away, on both sides, and the step ring with them.
TEST_F(KeysTest, EscClearsEveryMark) {
  shell.inputAnswers = {"GND"};
  HandleKeyDown(v, vk::kN);
  HandleKeyDown(v, vk::kPageDown);
  ASSERT_GE(v.marks.StepRingItem, 0);
  const size_t redraws = Redraws();
  EXPECT_TRUE(HandleKeyDown(v, vk::kEscape));
  EXPECT_EQ(v.marks.TopPinHighlights + v.marks.BottomPinHighlights + v.marks.TopNailHighlights +
                v.marks.BottomNailHighlights + v.marks.TopPartHighlights +
                v.marks.BottomPartHighlights,
            "");
  EXPECT_EQ(v.marks.StepRingItem, -1);
  for (const PinRecord& pin : v.board.TopPins) EXPECT_EQ(pin.Colour, v.settings.PinNailColour);
  EXPECT_EQ(Redraws(), redraws + 1);
}

TEST_F(KeysTest, OtherKeysAreIgnored) {
  const auto before = Coordinates();
  for (int key : {0, 13, 107, 109, 112, 66, 81}) EXPECT_FALSE(HandleKeyDown(v, key));
  EXPECT_EQ(Coordinates(), before);
  EXPECT_EQ(Redraws(), 0u);
}

}  // namespace
}  // namespace orvane::test
