#include "view/Turn.h"

#include "ViewFixture.h"

namespace orvane::test {
namespace {

using TurnTest = ViewFixture;

TEST_F(TurnTest, MirrorsEveryXAboutTheMidlineAndTogglesTheSide) {
  const auto before = Coordinates();
  TurnBoard(v);
  const auto after = Coordinates();
  for (size_t i = 0; i < before.size(); ++i) {
    const bool isX = i % 2 == 0;
    EXPECT_EQ(after[i], isX ? 9000 - before[i] : before[i]) << "coordinate " << i;
  }
  EXPECT_EQ(v.view.CentreX, 8500);
  EXPECT_EQ(v.view.CentreY, 300);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(shell.sideCaption, "Bottom");
  EXPECT_EQ(Redraws(), 0u) << "TurnBoard leaves the redraw to its caller";
}

TEST_F(TurnTest, APartBoxEndsWithX1AsItsRightEdge) {
  TurnBoard(v);
  const PartBox& box = v.board.TopParts[0];
  EXPECT_EQ(box.X1, 8850);
  EXPECT_EQ(box.X2, 8750);
  EXPECT_GT(box.X1, box.X2);
}

TEST_F(TurnTest, TwoTurnsGiveEverythingBack) {
  const auto before = Coordinates();
  const auto colours = v.board.TopPins[0].Colour;
  TurnBoard(v);
  TurnBoard(v);
  EXPECT_EQ(Coordinates(), before);
  EXPECT_EQ(v.view.CentreX, 500);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(shell.sideCaption, "TOP");
  EXPECT_EQ(v.board.TopPins[0].Colour, colours);
}

TEST_F(TurnTest, ATurnAfterAResizeMirrorsAboutTheNewMidline) {
  TurnBoard(v);
  canvas.Resize(10000, 6000);
  TurnBoard(v);
  EXPECT_EQ(v.board.TopPins[0].X, 200 + 1000);
  EXPECT_EQ(v.view.CentreX, 500 + 1000);
}

}  // namespace
}  // namespace orvane::test
