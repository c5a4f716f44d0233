// ovdtool render --view on the small board at 600 x 400 pixels (9000 x 6000 twips, 15 a
// pixel). One side fits file point (x, y) at twips (81 x + 450, 5025 - 81 y). Both sides
// narrow the view to the left pane of 299 pixels (4485 twips; the right pane starts at pixel
// 301, 4515 twips): the middle stays in the middle, the scale goes by 4485 / 9000. The right
// pane shows the other side as a turn of the pane shows it: x becomes 4485 - x.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane::test {
namespace {

const QRgb kGreen = qRgb(0, 255, 0), kFaintGreen = qRgb(0, 95, 0), kGrey = qRgb(192, 192, 192),
           kFaintGrey = qRgb(72, 72, 72), kYellow = qRgb(255, 255, 0);

constexpr double kPane = 4485, kRightPane = 4515, kFactor = kPane / 9000;

struct Twips {
  double x, y;
};

// Where one side shows a file point.
Twips OneSide(double x, double y) {
  return {81 * x + 450, 5025 - 81 * y};
}
// Where the left pane shows it: shifted by half the width lost, zoomed about the pane's middle.
Twips LeftPane(double x, double y) {
  const Twips one = OneSide(x, y);
  return {kPane / 2 + (one.x + (kPane - 9000) / 2 - kPane / 2) * kFactor,
          3000 + (one.y - 3000) * kFactor};
}
// Where the right pane shows the other side's file point: the turn's mirror in the pane.
Twips RightPane(double x, double y) {
  const Twips left = LeftPane(x, y);
  return {kRightPane + (kPane - left.x), left.y};
}

// Whether the picture has the colour within a pixel of the place.
bool ColourNear(const QImage& image, Twips at, QRgb colour) {
  const int cx = static_cast<int>(std::floor(at.x / 15)),
            cy = static_cast<int>(std::floor(at.y / 15));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixel(cx + dx, cy + dy) == colour) return true;
  return false;
}

class SideViewsToolTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string board = WriteBoard(dir, SmallBoard());
  std::string png = dir.File("out.png");

  ToolOutcome Render(const std::string& arguments) {
    return RunShellCommand(ShellQuoted(OVDTOOL_PATH) + " render " + ShellQuoted(board) + " " +
                           ShellQuoted(png) + " --size 600,400 " + arguments + " 2>" +
                           ShellQuoted(dir.File("stderr.txt")));
  }
  QImage Picture() const { return QImage(QString::fromStdString(png)); }
};

// The small board's pins and nails, by side.
struct Mark {
  const char* what;
  double x, y;
  bool top;
};
constexpr Mark kMarks[] = {
    {"pin U1.1", 10, 10, true}, {"pin U1.2", 20, 10, true},  {"nail 1", 10, 12, true},
    {"nail 2", 30, 20, true},   {"pin R1.1", 60, 30, false}, {"pin R1.2", 70, 30, false},
    {"nail 3", 60, 32, false},  {"nail 4", 70, 33, false},
};

TEST_F(SideViewsToolTest, BothSidesDrawTheTopLeftAndTheBottomMirroredRight) {
  const ToolOutcome run = Render("--view both");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  for (const Mark& m : kMarks) {
    const Twips at = m.top ? LeftPane(m.x, m.y) : RightPane(m.x, m.y);
    EXPECT_TRUE(ColourNear(image, at, kGrey)) << m.what;
  }
  // The bottom is mirrored: where it would stand unmirrored in the right pane is empty.
  const Twips unmirrored = LeftPane(60, 30);
  EXPECT_FALSE(ColourNear(image, {unmirrored.x + kRightPane, unmirrored.y}, kGrey));
  EXPECT_EQ(image.pixel(300, 200), qRgb(128, 128, 128));  // the divider
  // The captions at the top middle of each pane.
  const auto yellowIn = [&](int left, int right) {
    for (int y = 0; y < 30; ++y)
      for (int x = left; x < right; ++x)
        if (image.pixel(x, y) == kYellow) return true;
    return false;
  };
  EXPECT_TRUE(yellowIn(100, 200));
  EXPECT_TRUE(yellowIn(400, 500));
}

TEST_F(SideViewsToolTest, ANetFoundMarksItsPinsAndNailsInBothPanesWithoutTurning) {
  const ToolOutcome run = Render("--view both --key N --answer GND");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("status: Net:GND"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("side not shown"), std::string::npos) << run.out;
  const QImage image = Picture();
  EXPECT_TRUE(ColourNear(image, LeftPane(10, 10), kGreen));    // pin U1.1, top
  EXPECT_TRUE(ColourNear(image, LeftPane(10, 12), kGreen));    // nail 1, top
  EXPECT_TRUE(ColourNear(image, RightPane(60, 30), kGreen));   // pin R1.1, bottom
  EXPECT_TRUE(ColourNear(image, RightPane(60, 32), kGreen));   // nail 3, bottom
  EXPECT_FALSE(ColourNear(image, RightPane(70, 30), kGreen));  // pin R1.2 is on CLK
}

// A marked pin moved next to the divider: its label runs towards the other pane and stops at
// the pane's edge; the columns between the panes hold the divider alone.
TEST_F(SideViewsToolTest, ALabelStopsAtTheEdgeOfItsPane) {
  const Twips u1 = LeftPane(10, 10);
  const int x = static_cast<int>(u1.x / 15), y = static_cast<int>(u1.y / 15);
  const std::string drag =
      std::to_string(x) + "," + std::to_string(y) + ",292," + std::to_string(y);
  const ToolOutcome run = Render("--view both --key N --answer GND --drag " + drag);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  const auto yellowIn = [&](int left, int right) {
    int n = 0;
    for (int row = y - 10; row < y + 30; ++row)
      for (int column = left; column < right; ++column) n += image.pixel(column, row) == kYellow;
    return n;
  };
  EXPECT_GT(yellowIn(290, 299), 0);  // the label "U1.1" up to the edge
  EXPECT_EQ(yellowIn(301, 340), 0);  // and none of it in the right pane
  for (int row = 0; row < 400; ++row) EXPECT_EQ(image.pixel(299, row), qRgb(0, 0, 0)) << row;
}

TEST_F(SideViewsToolTest, TurningInBothSidesSwapsThePanes) {
  const ToolOutcome run = Render("--view both --key Space");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  // The turn mirrors the pane: the left pane shows the bottom turned, and the right pane the
  // top mirrored once more, as it lay in the left pane before.
  for (const Mark& m : kMarks) {
    const Twips left = LeftPane(m.x, m.y);
    const Twips at = m.top ? Twips{kRightPane + left.x, left.y} : Twips{kPane - left.x, left.y};
    EXPECT_TRUE(ColourNear(image, at, kGrey)) << m.what;
  }
}

TEST_F(SideViewsToolTest, SeeThroughDrawsTheOtherSideFaintWhereItLies) {
  const ToolOutcome run = Render("--view see-through");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  for (const Mark& m : kMarks)
    EXPECT_TRUE(ColourNear(image, OneSide(m.x, m.y), m.top ? kGrey : kFaintGrey)) << m.what;
}

// The other side's layer, kept between redraws, follows the view: the right arrow pans by a
// tenth of the canvas or pane, the mirrored pane the other way.
TEST_F(SideViewsToolTest, TheOtherSideFollowsAPan) {
  ASSERT_EQ(Render("--view see-through --key Right").exitCode, 0);
  const Twips faint = OneSide(60, 30);
  EXPECT_TRUE(ColourNear(Picture(), {faint.x - 900, faint.y}, kFaintGrey));
  EXPECT_FALSE(ColourNear(Picture(), faint, kFaintGrey));
  ASSERT_EQ(Render("--view both --key Right").exitCode, 0);
  const Twips right = RightPane(60, 30);
  EXPECT_TRUE(ColourNear(Picture(), {right.x + kPane / 10, right.y}, kGrey));
  EXPECT_FALSE(ColourNear(Picture(), right, kGrey));
}

TEST_F(SideViewsToolTest, SeeThroughShowsTheOtherSidesMarksFaint) {
  const ToolOutcome run = Render("--view see-through --key N --answer GND");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage image = Picture();
  EXPECT_TRUE(ColourNear(image, OneSide(10, 10), kGreen));       // pin U1.1, top
  EXPECT_TRUE(ColourNear(image, OneSide(60, 30), kFaintGreen));  // pin R1.1, bottom
  EXPECT_TRUE(ColourNear(image, OneSide(60, 32), kFaintGreen));  // nail 3, bottom
}

TEST_F(SideViewsToolTest, OneSideIsTheDefaultAndAnUnknownViewIsRefused) {
  ASSERT_EQ(Render("").exitCode, 0);
  const QImage plain = Picture();
  ASSERT_EQ(Render("--view one").exitCode, 0);
  EXPECT_EQ(Picture(), plain);
  for (const Mark& m : kMarks) {
    if (!m.top) {
      EXPECT_FALSE(ColourNear(plain, OneSide(m.x, m.y), kFaintGrey)) << m.what;
    }
  }
  EXPECT_EQ(Render("--view sideways").exitCode, 2);
}

}  // namespace
}  // namespace orvane::test
