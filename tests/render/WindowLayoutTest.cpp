/*
 * Checks the layout arithmetic for the canvas, the navigator and the banner on plain numbers,
 * without opening a window. A size that should stay as it is comes back as an empty optional, so
 * the tests ask whether it is there before they read it. The banner is placed in millimetres, and
 * the last test pins the conversion to and from twips.
 */
#include "render/WindowLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(PlaceCanvas, FillsTheWindowBetweenControlsAndStatusBar) {
  const CanvasPlacement placement = PlaceCanvas(12000, 9000, 375);
  EXPECT_EQ(placement.left, 0);
  EXPECT_EQ(placement.width, 12000);
  ASSERT_TRUE(placement.height);
  EXPECT_EQ(*placement.height, 9000 - 600 - 375 - 650);
}

// The fixed parts take 600 + 375 + 650 = 1625, so a window height of 1000 would leave -625 and no
// height is given. At 1625 exactly 0 is left, which still counts as a height.
TEST(PlaceCanvas, LeavesTheHeightOfAMinimisedWindow) {
  EXPECT_FALSE(PlaceCanvas(2000, 1000, 375).height);
  const CanvasPlacement zero = PlaceCanvas(2000, 1625, 375);
  ASSERT_TRUE(zero.height);
  EXPECT_EQ(*zero.height, 0);
}

TEST(NavigatorPlaced, OnlyAtTheLeftEdgeOfTenTwips) {
  EXPECT_FALSE(NavigatorPlaced(1320));
  EXPECT_FALSE(NavigatorPlaced(15));
  EXPECT_TRUE(NavigatorPlaced(10));
}

struct NavigatorCase {
  float canvasHeight;
  int k;
};

class PlaceNavigatorTest : public testing::TestWithParam<NavigatorCase> {};

// 8000 / 1455 = 5.498 gives 5; a half goes to the even neighbour (2.5 to 2, 3.5 to 4).
TEST_P(PlaceNavigatorTest, SizesByTheRoundedRatioOfHeights) {
  const NavigatorCase c = GetParam();
  const NavigatorPlacement placement = PlaceNavigator(600, 12000, c.canvasHeight, 1455);
  EXPECT_EQ(placement.left, 10);
  EXPECT_EQ(placement.top, 600);
  EXPECT_EQ(placement.k, c.k);
  ASSERT_TRUE(placement.width && placement.height);
  EXPECT_FLOAT_EQ(*placement.width, 12000.0f / static_cast<float>(c.k));
  EXPECT_FLOAT_EQ(*placement.height, c.canvasHeight / static_cast<float>(c.k));
}

// 727.6 / 1455 is just above a half and gives 1; exactly a half is tested separately below.
INSTANTIATE_TEST_SUITE_P(Heights, PlaceNavigatorTest,
                         testing::Values(NavigatorCase{8000, 5}, NavigatorCase{1455, 1},
                                         NavigatorCase{3637.5f, 2}, NavigatorCase{5092.5f, 4},
                                         NavigatorCase{727.6f, 1}),
                         [](const testing::TestParamInfo<NavigatorCase>& info) {
                           return "Case" + std::to_string(info.index) + "K" +
                                  std::to_string(info.param.k);
                         });

// 727.5 / 1455 is 0.5, which goes to the even 0. Nothing can be divided by that k, so both sizes
// stay empty while the position is still set.
TEST(PlaceNavigator, KeepsTheSizeWhenKIsZero) {
  const NavigatorPlacement placement = PlaceNavigator(600, 12000, 727.5f, 1455);
  EXPECT_EQ(placement.k, 0);
  EXPECT_EQ(placement.left, 10);
  EXPECT_EQ(placement.top, 600);
  EXPECT_FALSE(placement.width);
  EXPECT_FALSE(placement.height);
}

TEST(BannerOrigin, CentresThePictureInMillimetres) {
  // A 900 x 133 pixel picture at 96 DPI is 23812.5 x 3518.958 hundredths of a millimetre.
  const MillimetrePoint origin = BannerOrigin(300, 200, 23812.5, 3518.958);
  EXPECT_DOUBLE_EQ(origin.x, (300 - 238.125) / 2);
  EXPECT_DOUBLE_EQ(origin.y, (200 - 35.18958) / 2);
  // A picture larger than the area gets a negative origin, here (100 - 238.125) / 2 = -69.0625
  // across, so it stays centred and overhangs both edges alike.
  const MillimetrePoint larger = BannerOrigin(100, 10, 23812.5, 3518.958);
  EXPECT_LT(larger.x, 0);
  EXPECT_LT(larger.y, 0);
}

TEST(Millimetres, OfTwipsAndBack) {
  EXPECT_DOUBLE_EQ(TwipsToMillimetres(1440), 25.4);
  EXPECT_DOUBLE_EQ(MillimetresToTwips(25.4), 1440);
  EXPECT_DOUBLE_EQ(MillimetresToTwips(TwipsToMillimetres(8895)), 8895);
}

}  // namespace
}  // namespace orvane
