#include "view/Zoom.h"

#include "ViewFixture.h"
#include "render/Renderer.h"
#include "view/Pan.h"

namespace orvane::test {
namespace {

using ZoomTest = ViewFixture;

struct LimitCase {
  int32_t scale;
  float factor;
  bool zooms;
  int32_t scaleAfter;
};

TEST_F(ZoomTest, ZoomAtKeepsTheScaleStrictlyBetween30And256000) {
  const LimitCase cases[] = {
      {60, 0.5f, false, 60},       // 30 is not above the floor
      {61, 0.5f, true, 30},        // 30.5 rounds to the even 30
      {128000, 2, false, 128000},  // 256000 is not below the ceiling
      {127999, 2, true, 255998},  {250, 2, true, 500},
      {3, 11, true, 33},       // from below the floor into the range
      {255, 0.12f, true, 31},  // the product 30.6 is tested before it is rounded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " x " << c.factor);
    Reset();
    v.view.BoardScale = c.scale;
    const auto before = Coordinates();
    ZoomAt(v, c.factor, 0, 0);
    EXPECT_EQ(v.view.BoardScale, c.scaleAfter);
    EXPECT_EQ(Coordinates() != before, c.zooms);
  }
}

TEST_F(ZoomTest, ZoomAtScalesEveryCoordinateAndTheCentreAboutThePoint) {
  const auto before = Coordinates();
  ZoomAt(v, 2, 500, 300);
  const auto after = Coordinates();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const double centre = i % 2 == 0 ? 500 : 300;  // X and Y alternate in every record
    EXPECT_DOUBLE_EQ(after[i], centre + (before[i] - centre) * 2) << "coordinate " << i;
  }
  EXPECT_EQ(v.view.CentreX, 500);
  EXPECT_EQ(v.view.CentreY, 300);
  EXPECT_EQ(v.view.BoardScale, 2000);
  EXPECT_EQ(v.board.Outline[0].R, 0);
  EXPECT_EQ(Redraws(), 0u) << "ZoomAt leaves the redraw to its caller";
}

TEST_F(ZoomTest, InThenOutGivesTheScaleBackExactly) {
  for (int32_t scale : {31, 250, 4001, 127999}) {
    Reset();
    v.view.BoardScale = scale;
    const auto before = Coordinates();
    ZoomIn(v);
    ZoomOut(v);
    EXPECT_EQ(v.view.BoardScale, scale);
    const auto after = Coordinates();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-9);
  }
}

TEST_F(ZoomTest, InAndOutRedrawEvenWhenRefused) {
  v.view.BoardScale = 60;
  ZoomOut(v);
  EXPECT_EQ(v.view.BoardScale, 60);
  EXPECT_EQ(Redraws(), 1u);
  v.view.BoardScale = 128000;
  ZoomIn(v);
  EXPECT_EQ(v.view.BoardScale, 128000);
  EXPECT_EQ(Redraws(), 2u);
}

TEST_F(ZoomTest, InZoomsAboutTheCanvasCentre) {
  v.board.TopPins[0].X = 4500;
  v.board.TopPins[0].Y = 3000;
  ZoomIn(v);
  EXPECT_EQ(v.board.TopPins[0].X, 4500);
  EXPECT_EQ(v.board.TopPins[0].Y, 3000);
}

TEST_F(ZoomTest, WheelZoomsAboutThePointerOnceAndRedrawsPerStep) {
  const double x = v.board.TopNails[0].X, y = v.board.TopNails[0].Y;
  WheelZoom(v, 2, static_cast<float>(x), static_cast<float>(y));
  EXPECT_EQ(v.view.BoardScale, 4000);
  EXPECT_EQ(v.board.TopNails[0].X, x);
  EXPECT_EQ(v.board.TopNails[0].Y, y);
  EXPECT_EQ(Redraws(), 2u);
  WheelZoom(v, -3, 0, 0);
  EXPECT_EQ(v.view.BoardScale, 500);
  EXPECT_EQ(Redraws(), 5u);
}

TEST_F(ZoomTest, WheelStaysWithinTheSameLimits) {
  v.view.BoardScale = 100000;
  WheelZoom(v, 5, 0, 0);
  EXPECT_EQ(v.view.BoardScale, 200000);
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

class ZoomToFitTest : public ViewFixture {};

TEST_F(ZoomToFitTest, AimsAtNineTenthsOfTheFitAndCentres) {
  ZoomToFit(v);
  EXPECT_EQ(v.view.BoardScale, 810);  // 0.9 x 9000 / 10: the width is the tighter direction
  EXPECT_NEAR(v.view.CentreX, 4500, 1e-3);
  EXPECT_NEAR(v.view.CentreY, 3000, 1e-3);
  EXPECT_EQ(Redraws(), 1u);
}

TEST_F(ZoomToFitTest, BringsBackTheSameViewAfterPansAndZooms) {
  ZoomToFit(v);
  const auto fitted = Coordinates();
  ZoomAt(v, 2, 1234, 567);
  PanBy(v, 700, -300);
  ZoomAt(v, 0.5f, 10, 20);
  ZoomAt(v, 4, 3000, 100);
  ZoomToFit(v);
  EXPECT_EQ(v.view.BoardScale, 810);
  const auto refitted = Coordinates();
  ASSERT_EQ(refitted.size(), fitted.size());
  for (size_t i = 0; i < fitted.size(); ++i) EXPECT_NEAR(refitted[i], fitted[i], 0.01) << i;
}

TEST_F(ZoomToFitTest, ARefusedZoomStillCentres) {
  v.view.ExtentX = 0.01;  // a fit scale of 810000 lies beyond the ceiling
  v.view.ExtentY = 0.006;
  v.view.CentreX = 100;
  v.view.CentreY = 200;
  ZoomToFit(v);
  EXPECT_EQ(v.view.BoardScale, 1000);
  EXPECT_FLOAT_EQ(v.view.CentreX, 4500);
  EXPECT_FLOAT_EQ(v.view.CentreY, 3000);
}

TEST_F(ZoomToFitTest, TakesTheHeightOnATie) {
  v.view.ExtentX = 9;  // 9000 / 9 == 6000 / 6
  ZoomToFit(v);
  EXPECT_EQ(v.view.BoardScale, 900);  // 0.9 x 6000 / 6
}

}  // namespace
}  // namespace orvane::test
