/*
 * Checks that RewriteCoordinates applies one function to the X values and another to the Y values
 * of a board, in place. The first test puts one record in each array and looks at the neighbouring
 * fields too; the second compares a large board with a copy taken beforehand.
 */
#include "model/Transform.h"

#include <gtest/gtest.h>

#include "support/Records.h"

namespace orvane {
namespace {

TEST(RewriteCoordinates, TouchesEveryCoordinateOfBothSidesAndNothingElse) {
  Board b;
  b.Outline = {{1, 2, 9}};
  b.TopPins = {test::Pin(1, 2, "p", "n", "net", 7, 3, 1)};
  b.BottomPins = {test::Pin(1, 2, "", "", "", 0)};
  b.TopParts = {test::Box(1, 2, 3, 4)};
  b.BottomParts = {test::Box(1, 2, 3, 4, "", 0)};
  b.TopNails = {test::Nail(1, 2, "5", "", "", "", 0)};
  b.BottomNails = {test::Nail(1, 2, "", "", "", "", 0)};

  // The two functions differ so that swapped axes show: X 1 becomes 11 and Y 2 becomes 4, and a
  // box's far corner 3, 4 becomes 13, 8.
  RewriteCoordinates(
      b, [](double x) { return x + 10; }, [](double y) { return y * 2; });

  EXPECT_EQ(b.Outline[0].X, 11);
  EXPECT_EQ(b.Outline[0].Y, 4);
  EXPECT_EQ(b.Outline[0].R, 9);
  for (const auto* pins : {&b.TopPins, &b.BottomPins}) {
    EXPECT_EQ((*pins)[0].X, 11);
    EXPECT_EQ((*pins)[0].Y, 4);
  }
  EXPECT_EQ(b.TopPins[0].Colour, 7);
  for (const auto* parts : {&b.TopParts, &b.BottomParts}) {
    EXPECT_EQ((*parts)[0].X1, 11);
    EXPECT_EQ((*parts)[0].Y1, 4);
    EXPECT_EQ((*parts)[0].X2, 13);
    EXPECT_EQ((*parts)[0].Y2, 8);
  }
  for (const auto* nails : {&b.TopNails, &b.BottomNails}) {
    EXPECT_EQ((*nails)[0].X, 11);
    EXPECT_EQ((*nails)[0].Y, 4);
  }
}

// A board large enough to be rewritten in runs on several threads: every record, the
// first and last of each run among them, gets exactly the value of one plain pass.
TEST(RewriteCoordinates, ALargeBoardGetsTheValuesOfOnePass) {
  Board b;
  const auto x = [](size_t i) { return static_cast<double>(i) * 0.37 - 1e4; };
  const auto y = [](size_t i) { return 5e3 - static_cast<double>(i) / 7; };
  // The odd total leaves 200000 top pins and 200001 bottom pins, so the two arrays differ in
  // length.
  for (size_t i = 0; i < 400001; ++i) {
    (i % 2 ? b.TopPins : b.BottomPins).push_back(test::Pin(x(i), y(i), "", "", ""));
    if (i % 3 == 0) {
      (i % 2 ? b.TopNails : b.BottomNails).push_back(test::Nail(x(i), y(i), "", "", "", "", 0));
    }
  }
  const Board before = b;
  // Applying either function twice gives another value than applying it once, so a record that two
  // runs both touched would fail, as would one left out.
  const auto fx = [](double v) { return (v + 0.1) * 1.7; };
  const auto fy = [](double v) { return 1234.5 - v; };
  RewriteCoordinates(b, fx, fy);
  // The comparison is exact, with no tolerance: the same function on the same double must give the
  // same bits. The size check comes first because the loop indexes both arrays.
  const auto expectOnePass = [&](const auto& now, const auto& was) {
    ASSERT_EQ(now.size(), was.size());
    for (size_t i = 0; i < now.size(); ++i) {
      ASSERT_EQ(now[i].X, fx(was[i].X)) << i;
      ASSERT_EQ(now[i].Y, fy(was[i].Y)) << i;
    }
  };
  expectOnePass(b.TopPins, before.TopPins);
  expectOnePass(b.BottomPins, before.BottomPins);
  expectOnePass(b.TopNails, before.TopNails);
  expectOnePass(b.BottomNails, before.BottomNails);
  EXPECT_EQ(b.TopPins.back().Colour, 7);
}

}  // namespace
}  // namespace orvane
