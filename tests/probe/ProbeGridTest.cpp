// The probe's grid answers exactly as the plain scan of every mark: the lowest index
// whose hit square holds the point, on boards large enough to use it, before and after
// the view moves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "ProbeRig.h"
#include "probe/Probe.h"
#include "probe/ProbeGrid.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

class Noise {
 public:
  double Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  uint64_t state_ = 11;
};

template <class Record>
int64_t ScanFirstHit(const std::vector<Record>& records, double r, float px, float py) {
  for (size_t i = 0; i < records.size(); ++i)
    if (HitsMark(records[i].X, records[i].Y, r, px, py)) return static_cast<int64_t>(i);
  return -1;
}

// Pins on a 0.5-twip raster (many on the same spot, many on cell edges), a few far off,
// huge or not numbers.
std::vector<PinRecord> RasterPins(Noise& noise, size_t count) {
  std::vector<PinRecord> pins;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double odd[] = {nan, inf, -inf, 1e300, -1e300, 3e38, 1e7 + 0.5};
  for (size_t i = 0; i < count; ++i) {
    double x = std::round(noise.Next() * 2 * kCanvasWidth) / 2 - kCanvasWidth / 4;
    double y = std::round(noise.Next() * 2 * kCanvasHeight) / 2 - kCanvasHeight / 4;
    if (i % 997 == 0) x = odd[(i / 997) % 7];
    if (i % 1009 == 0) y = odd[(i / 1009) % 7];
    pins.push_back(Pin(x, y));
  }
  return pins;
}

// The grid's answer for every point it answers for, against the scan; returns how many
// points it answered for.
int ExpectScansAnswers(const ProbeGrid& grid, const ProbeGrid::Move& move,
                       const std::vector<PinRecord>& pins, Noise& noise) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double sizes[] = {0, 0.25, 0.5, 1, 3, 40, 2500, -2, nan, inf};
  int answered = 0;
  for (const double r : sizes) {
    for (int k = 0; k < 1500; ++k) {
      // Points on the raster, between it, and off the canvas on every side.
      const float px =
          static_cast<float>(std::round(noise.Next() * 3 * kCanvasWidth) / 4 - kCanvasWidth / 2);
      const float py =
          static_cast<float>(std::round(noise.Next() * 3 * kCanvasHeight) / 4 - kCanvasHeight / 2);
      const auto hit = [&](const PinRecord& p) { return HitsMark(p.X, p.Y, r, px, py); };
      const auto first = grid.FirstHit(pins, move, r, px, py, hit);
      if (!first) continue;
      ++answered;
      EXPECT_EQ(*first, ScanFirstHit(pins, r, px, py)) << "r " << r << " at " << px << ", " << py;
      if (::testing::Test::HasFailure()) return answered;
    }
  }
  return answered;
}

TEST(ProbeGridTest, AnswersAsTheScanAtEveryPointAndMarkSize) {
  Noise noise;
  const std::vector<PinRecord> pins = RasterPins(noise, 20000);
  const ProbeGrid grid = ProbeGrid::Build(pins, kCanvasWidth, kCanvasHeight);
  const auto move = grid.MovedSince(pins);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->x.scale, 1);
  EXPECT_EQ(move->y.offset, 0);
  EXPECT_GT(ExpectScansAnswers(grid, *move, pins, noise), 10000);
}

// After pans, zooms and turns the grid maps the point and still answers as the scan.
TEST(ProbeGridTest, FollowsTheViewsMovesAndNoOtherChange) {
  Noise noise;
  std::vector<PinRecord> pins = RasterPins(noise, 20000);
  const ProbeGrid grid = ProbeGrid::Build(pins, kCanvasWidth, kCanvasHeight);
  const auto moveAll = [&](auto fx, auto fy) {
    for (PinRecord& p : pins) p.X = fx(p.X), p.Y = fy(p.Y);
  };
  for (int step = 0; step < 200; ++step) {  // a drag
    const double dx = std::round(noise.Next() * 30 - 15) * 15, dy = 15.0 * (step % 3 - 1);
    moveAll([dx](double x) { return x + dx; }, [dy](double y) { return y + dy; });
  }
  const double x0 = 7777, y0 = 3333, w = kCanvasWidth;
  moveAll([=](double x) { return x0 + (x - x0) * 0.5; },
          [=](double y) { return y0 + (y - y0) * 0.5; });
  moveAll([w](double x) { return w - x; }, [](double y) { return y; });
  const auto move = grid.MovedSince(pins);
  ASSERT_TRUE(move);
  EXPECT_NEAR(move->x.scale, -0.5, 1e-12);
  EXPECT_NEAR(move->y.scale, 0.5, 1e-12);
  EXPECT_GT(ExpectScansAnswers(grid, *move, pins, noise), 1000);  // the grid now covers less

  std::vector<PinRecord> edited = pins;  // the same coordinates, another array
  EXPECT_FALSE(grid.MovedSince(edited));
  pins.back().X += 1;  // the last record is in the sample; it alone moved
  EXPECT_FALSE(grid.MovedSince(pins));
  pins.back().X = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(grid.MovedSince(pins));
}

// The probe through the viewer: a board of many pins and nails, some on the same spot,
// probed after each view change; every answer is the scan's.
TEST(ProbeGridTest, ProbesAfterPanZoomAndTurnFindTheScansMarks) {
  ProbeRig rig;
  Viewer& v = rig.v;
  Noise noise;
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 6000; ++i) {
      const double x = std::round(noise.Next() * 300) * 50, y = std::round(noise.Next() * 180) * 50;
      (side ? v.board.BottomPins : v.board.TopPins).push_back(Pin(x, y));
      if (i % 2) (side ? v.board.BottomNails : v.board.TopNails).push_back(Nail(x + 25, y));
    }
  }
  v.view.BoardScale = 130 * 20;  // marks of 20 twips' half-side
  const double r = 20;
  const auto expectScanAnswers = [&](const char* after) {
    const auto& pins = v.view.ShowTop ? v.board.TopPins : v.board.BottomPins;
    const auto& nails = v.view.ShowTop ? v.board.TopNails : v.board.BottomNails;
    for (int k = 0; k < 300; ++k) {
      v.gesture.PressX = static_cast<float>(noise.Next() * kCanvasWidth);
      v.gesture.PressY = static_cast<float>(noise.Next() * kCanvasHeight);
      const int64_t pin = ScanFirstHit(pins, r, v.gesture.PressX, v.gesture.PressY);
      const int64_t nail = ScanFirstHit(nails, r, v.gesture.PressX, v.gesture.PressY);
      ProbePinsAndNails(v);
      const std::string& pinList =
          v.view.ShowTop ? v.marks.TopPinHighlights : v.marks.BottomPinHighlights;
      const std::string& nailList =
          v.view.ShowTop ? v.marks.TopNailHighlights : v.marks.BottomNailHighlights;
      ASSERT_EQ(pinList, pin < 0 ? "" : " " + std::to_string(pin)) << after;
      ASSERT_EQ(nailList, nail < 0 ? "" : " " + std::to_string(nail)) << after;
    }
  };
  expectScanAnswers("the load");
  PanBy(v, 37.5f, -12.25f);
  expectScanAnswers("a pan");
  ZoomAt(v, 2, kCanvasWidth / 3, kCanvasHeight / 3);
  v.view.BoardScale = 130 * 20;
  expectScanAnswers("a zoom");
  TurnBoard(v);
  expectScanAnswers("a turn");
  PanBy(v, 0, 0);
  expectScanAnswers("a pan by nothing");
  v.board.BottomPins[4321].X = v.board.BottomPins[0].X;  // edited by hand, and grown
  v.board.BottomPins.insert(v.board.BottomPins.begin(), Pin(-5e6, -5e6));
  expectScanAnswers("an edit of the array");
}

// Records that all share one coordinate where the sample looks say nothing of how the others
// moved: a zoom about their row would seem to leave everything in place.
TEST(ProbeGridTest, ASampleOfOneRowGivesNoMove) {
  std::vector<PinRecord> pins;
  for (int i = 0; i < 8000; ++i) pins.push_back(Pin(100 + i, 1000));
  pins[1].Y = 4000;  // between the sampled records
  const ProbeGrid grid = ProbeGrid::Build(pins, kCanvasWidth, kCanvasHeight);
  for (PinRecord& p : pins) p.Y = 1000 + (p.Y - 1000) * 2;
  EXPECT_FALSE(grid.MovedSince(pins));
}

}  // namespace
}  // namespace orvane::test
