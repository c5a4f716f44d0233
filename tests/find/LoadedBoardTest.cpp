// The finds on a real board file: written by our Jet writer, read by the board reader and
// loaded as the window loads it.

#include <gtest/gtest.h>

#include <algorithm>

#include "find/FindCommands.h"
#include "support/LoadedBoard.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

// The pan moves by single-precision steps; at the find scale the board's coordinates run
// to some 10^5 twips, where a float's step is a few hundredths.
constexpr double kPanError = 0.05;

using LoadedBoardTest = LoadedBoard;

TEST_F(LoadedBoardTest, AComponentOfTheBottomSideIsTurnedToAndCentred) {
  shell.inputAnswers = {"r1"};
  FindComponent(v);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(shell.sideCaption, "Bottom");
  EXPECT_EQ(v.view.BoardScale, 4000);
  const PartBox& box = v.board.BottomParts[IndexOf(
      v.board.BottomParts, [](const PartBox& b) { return b.Name == "R1"; })];
  EXPECT_EQ(box.Colour, 10);
  EXPECT_NEAR(box.X1, 7500, kPanError);
  EXPECT_NEAR(box.Y1, 4500, kPanError);
}

TEST_F(LoadedBoardTest, APinOfBothSidesIsFoundOnTheTop) {
  TurnBoard(v);
  shell.findAnswers = {{"j1.1", "", ""}};
  FindPin(v);
  EXPECT_EQ(shell.status, "Part:J1  Number:1 Name:1 Net:+3V3");
  EXPECT_TRUE(v.view.ShowTop);
  const size_t j1 = IndexOf(v.board.TopPins, [](const PinRecord& p) { return p.Part == "J1"; });
  EXPECT_EQ(v.marks.TopPinHighlights, " " + std::to_string(j1));
  EXPECT_EQ(v.marks.BottomPinHighlights, "");
  EXPECT_NEAR(v.board.TopPins[j1].X, 7500, kPanError);
}

TEST_F(LoadedBoardTest, ANailOfTheBottomSideIsDescribedAndShown) {
  shell.findAnswers = {{"4", "$", "$"}};
  FindNail(v);
  EXPECT_EQ(shell.status, "Nail:4 Net:CLK Type:Signal  Grid:D4");
  EXPECT_FALSE(v.view.ShowTop);
  const size_t n = IndexOf(v.board.BottomNails, [](const NailRecord& r) { return r.Nail == "4"; });
  EXPECT_EQ(v.board.BottomNails[n].Colour, 13);
  EXPECT_NEAR(v.board.BottomNails[n].Y, 4500, kPanError);
}

TEST_F(LoadedBoardTest, ANetIsMarkedOnBothSidesAndTheBoardFitted) {
  shell.inputAnswers = {"gnd"};
  FindNet(v);
  EXPECT_EQ(shell.status, "Net:GND | 2 found on the side not shown: nail 3, pin R1.1");
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, fitScale);
  int marked = 0;
  for (const auto* pins : {&v.board.TopPins, &v.board.BottomPins})
    for (const PinRecord& p : *pins) {
      EXPECT_EQ(p.Colour, p.Net == "GND" ? 10 : 7) << p.Part << "." << p.Pin;
      marked += p.Net == "GND";
    }
  for (const auto* nails : {&v.board.TopNails, &v.board.BottomNails})
    for (const NailRecord& n : *nails) {
      EXPECT_EQ(n.Colour, n.NetName == "GND" ? 10 : 7) << n.Nail;
      marked += n.NetName == "GND";
    }
  EXPECT_EQ(marked, 4);  // U1.1, R1.1 and the nails 1 and 3
}

}  // namespace
}  // namespace orvane::test
