// The quick ways of the QImage surface draw exactly the pixels of the plain ones: a nail's
// diamond the pixels of its four lines, at every size, position and edge case.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <limits>

#include "qt/QImageSurface.h"

namespace orvane {
namespace {

constexpr Rgb kGreen{0, 255, 0}, kRed{255, 0, 0};

// A small deterministic generator of twip values in [low, high).
class Values {
 public:
  float Next(float low, float high) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    const double unit = static_cast<double>(state_ >> 11) / 9007199254740992.0;
    return static_cast<float>(low + unit * (high - low));
  }

 private:
  uint64_t state_ = 7;
};

// Equal, or both not a number.
bool Same(float a, float b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

struct DiamondCase {
  const char* what;
  float x, y, d;
};

// Draws the diamond both ways and compares the images and the current positions.
void ExpectSameDiamond(const DiamondCase& c, double dpi) {
  const QSize size(64, 48);
  QImageSurface quick(size, dpi), plain(size, dpi);
  const float left = c.x - c.d, right = c.x + c.d, top = c.y - c.d, bottom = c.y + c.d;
  quick.Diamond(c.x, c.y, left, top, right, bottom, kGreen);
  plain.DrawingSurface::Diamond(c.x, c.y, left, top, right, bottom, kGreen);
  ASSERT_EQ(quick.Image(), plain.Image()) << c.what << " at " << c.x << ", " << c.y << " d " << c.d;
  EXPECT_TRUE(Same(quick.CurrentX(), plain.CurrentX())) << c.what;
  EXPECT_TRUE(Same(quick.CurrentY(), plain.CurrentY())) << c.what;
}

TEST(SamePixelsTest, DiamondIsThePixelsOfItsFourLines) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const DiamondCase cases[] = {
      {"inside one pixel", 157, 157, 2},
      {"across a column edge", 149, 157, 2},
      {"across a row edge", 157, 150, 1},
      {"on the top-left corner", 0, 0, 0.5f},
      {"just off the left edge", -1, 300, 0.5f},
      {"half off the right edge", 959, 300, 2},
      {"half off the bottom edge", 300, 719, 2},
      {"wholly off", -500, -500, 3},
      {"a point", 400, 400, 0},
      {"a negative size", 400, 400, -3},
      {"many pixels wide", 480, 360, 200},
      {"huge", 1e30f, 300, 1e29f},
      {"infinite", inf, 300, 2},
      {"not a number", nan, 300, 2},
  };
  for (const DiamondCase& c : cases) ExpectSameDiamond(c, 96);
}

TEST(SamePixelsTest, ThousandsOfSmallDiamondsOverlapAlike) {
  for (const double dpi : {96.0, 144.0}) {
    QImageSurface quick(QSize(64, 48), dpi), plain(QSize(64, 48), dpi);
    Values values;
    for (int i = 0; i < 20000; ++i) {
      const float x = values.Next(-40, 1000), y = values.Next(-40, 760), d = values.Next(0, 12);
      const Rgb colour = i % 2 ? kGreen : kRed;
      quick.Diamond(x, y, x - d, y - d, x + d, y + d, colour);
      plain.DrawingSurface::Diamond(x, y, x - d, y - d, x + d, y + d, colour);
    }
    EXPECT_EQ(quick.Image(), plain.Image()) << dpi;
  }
}

}  // namespace
}  // namespace orvane
