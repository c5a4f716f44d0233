// The navigator: its thumbnail after a load and its view box at every redraw.

#include <gtest/gtest.h>

#include <fstream>

#include "RendererFixture.h"
#include "commands/LoadBoard.h"
#include "render/Renderer.h"
#include "support/BoardFiles.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

using NavigatorTest = RendererFixture;

TEST_F(NavigatorTest, ThumbnailIsTheOutlineShrunkByTheRoundedWidthRatio) {
  canvas.Resize(8895, 6000);
  navigator.Resize(1815, 1200);  // 8895 / 1815 = 4.9008..., so k = 5
  v.board.Outline = {{100, 200}, {600, 700.0000001}, {-50, 10}};
  navigator.background = std::make_shared<RecordedPicture>(99);
  DrawNavigatorThumbnail(v);
  EXPECT_TRUE(shell.navigatorVisible);
  ASSERT_GE(navigator.calls.size(), 2u);
  EXPECT_EQ(navigator.calls[0].op, Op::SetBackground);
  EXPECT_EQ(navigator.calls[0].picture, nullptr);
  EXPECT_EQ(navigator.calls[1].op, Op::Clear);
  const auto lines = navigator.Calls(Op::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ((std::array{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
            (std::array{20.0f, 40.0f, 120.0f, static_cast<float>(700.0000001 / 5)}));
  EXPECT_EQ(lines[1].x2, -10.0f);
  for (const auto& line : lines) EXPECT_EQ(line.colour, (Rgb{255, 0, 0}));
  // The thumbnail kept is the navigator's image after the lines.
  EXPECT_EQ(navigator.calls.back().op, Op::Snapshot);
  const auto* kept = dynamic_cast<const RecordedPicture*>(v.view.NavigatorImage.get());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->id, 1);
  EXPECT_TRUE(canvas.calls.empty());
}

// The small board loaded on the 9000 x 6000 canvas: the worked fit gives BoardScale 81,
// ExtentX 100, ExtentY 6000 / 90 and the centre at the canvas centre.
class LoadedNavigatorTest : public RendererFixture {
 protected:
  TempDir dir;
  void SetUp() override {
    v.readBoardFile = [](const std::string&) -> Result<Tables> { return SmallBoard(); };
    const std::string path = dir.File("small.ovd");
    std::ofstream(path) << "read through the reader above";
    ASSERT_TRUE(LoadBoard(v, path).loaded);
    ASSERT_EQ(v.view.BoardScale, 81);
  }
  // The view box of the last redraw, as left, top, right, bottom.
  std::array<float, 4> LastBox() const {
    const auto boxes = navigator.Calls(Op::Box);
    if (boxes.empty()) return {};
    const auto& b = boxes.back();
    return {b.x1, b.y1, b.x2, b.y2};
  }
  void ExpectBox(std::array<float, 4> expected) const {
    const auto box = LastBox();
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(box[i], expected[i], 1e-3) << "side " << i;
  }
};

TEST_F(LoadedNavigatorTest, AfterALoadTheThumbnailComesWithoutABoxAndTheNextRedrawBoxesIt) {
  EXPECT_TRUE(shell.navigatorVisible);
  // The load's own redraw came before the thumbnail; no box since.
  EXPECT_EQ(navigator.calls.back().op, Op::Snapshot);
  navigator.calls.clear();
  RedrawBoard(v);
  ASSERT_EQ(navigator.calls.size(), 3u);
  EXPECT_EQ(navigator.calls[0].op, Op::Clear);
  EXPECT_EQ(navigator.calls[1].op, Op::SetBackground);
  EXPECT_EQ(navigator.calls[1].picture, v.view.NavigatorImage);
  EXPECT_EQ(navigator.calls[2].colour, navigator.foreColour);
  ExpectBox({0, 0, 1800, 1200});
}

TEST_F(LoadedNavigatorTest, BoxFollowsZoomPanAndCanvasSize) {
  ZoomIn(v);  // by 2 about the canvas centre: the middle half
  ExpectBox({450, 300, 1350, 900});
  ZoomIn(v);  // a quarter of it
  ExpectBox({675, 450, 1125, 750});
  ZoomOut(v);
  ZoomOut(v);  // back to the whole navigator
  ExpectBox({0, 0, 1800, 1200});
  PanBy(v, 900, 0);  // the board to the right, the box to the left
  ExpectBox({-180, 0, 1620, 1200});
  PanBy(v, -900, 0);
  canvas.Resize(10800, 6000);  // a wider window shows more at the next redraw
  RedrawBoard(v);
  ExpectBox({0, 0, 2160, 1200});
}

TEST_F(LoadedNavigatorTest, BottomSideShowsTheThumbnailMirrored) {
  PanBy(v, 900, 0);
  TurnBoard(v);
  navigator.calls.clear();
  RedrawBoard(v);
  ASSERT_EQ(navigator.calls.size(), 4u);
  EXPECT_EQ(navigator.calls[0].op, Op::Clear);
  EXPECT_EQ(navigator.calls[1].op, Op::SetBackground);
  EXPECT_EQ(navigator.calls[1].picture, nullptr);
  const auto& paint = navigator.calls[2];
  ASSERT_EQ(paint.op, Op::PaintPicture);
  EXPECT_EQ(paint.picture, v.view.NavigatorImage);
  EXPECT_EQ((std::array{paint.x1, paint.y1, paint.x2, paint.y2}),
            (std::array{0.0f, 0.0f, 1800.0f, 1200.0f}));
  EXPECT_EQ((std::array{paint.src[0], paint.src[1], paint.src[2], paint.src[3]}),
            (std::array{1800.0f, 0.0f, -1800.0f, 1200.0f}));
  // The pan to the right is mirrored to the left: the box moves to the right.
  ExpectBox({180, 0, 1980, 1200});
  TurnBoard(v);
  RedrawBoard(v);
  EXPECT_EQ(navigator.Calls(Op::SetBackground).back().picture, v.view.NavigatorImage);
  ExpectBox({-180, 0, 1620, 1200});
}

}  // namespace
}  // namespace orvane::test
