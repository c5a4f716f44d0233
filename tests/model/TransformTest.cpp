#include "model/Transform.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(RewriteCoordinates, TouchesEveryCoordinateOfBothSidesAndNothingElse) {
  Board b;
  b.Outline = {{1, 2, 9}};
  b.TopPins = {{1, 2, 3, "n", "p", 1, "net", 7}};
  b.BottomPins = {{1, 2, 0, "", "", 0, "", 0}};
  b.TopParts = {{1, 2, 3, 4, "U1", 7}};
  b.BottomParts = {{1, 2, 3, 4, "", 0}};
  b.TopNails = {{1, 2, "5", "", "", "", 0}};
  b.BottomNails = {{1, 2, "", "", "", "", 0}};

  RewriteCoordinates(b, [](double x) { return x + 10; }, [](double y) { return y * 2; });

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

}  // namespace
}  // namespace orvane
