// PaintBoard draws a const viewer on any pair of surfaces: what the screen's redraw draws on
// the viewer's own, a picture or print draws on its own, call for call.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "render/Renderer.h"
#include "render/SidePanes.h"
#include "support/RecordingViewer.h"
#include "support/Records.h"

namespace orvane::test {
namespace {

using Call = RecordingSurface::Call;

auto Fields(const Call& c) {
  return std::tie(c.op, c.x1, c.y1, c.x2, c.y2, c.colour, c.text, c.picture, c.src[0], c.src[1],
                  c.src[2], c.src[3]);
}

void ExpectSameCalls(const RecordingSurface& want, const RecordingSurface& got) {
  ASSERT_EQ(got.calls.size(), want.calls.size());
  for (size_t i = 0; i < want.calls.size(); ++i)
    EXPECT_TRUE(Fields(got.calls[i]) == Fields(want.calls[i])) << "call " << i;
}

// Every field the drawing reads, away from its default: the bottom side (and the top side's
// records for the other side's views), a zoomed and moved view, the thumbnail, other settings
// and colours, marks on each array with their labels, the step ring, a ruler, the part names
// shown, something drawn over the board and the view of both sides.
void SetEveryDrawingField(Viewer& v, SideView sides) {
  v.board.Outline = {{100, 100}, {8000, 100}, {8000, 5000}, {100, 100}};
  v.board.BottomPins = {Pin(2000, 2000, "U1", "1", "GND", 11), Pin(1200, 900, "U2", "3", "VCC", 6),
                        Pin(2600, 1900, "U3", "2", "GND", 12)};
  v.board.BottomParts = {Box(1500, 1500, 2500, 2500, "U1", 10),
                         Box(3000, 3000, 3500, 3500, "R1", 5)};
  v.board.BottomNails = {Nail(3000, 2000, "7", "GND", "T", "A1", 13),
                         Nail(4000, 2000, "8", "VCC", "T", "A2", 6)};
  v.board.TopPins = {Pin(5000, 3000, "U9", "1", "GND", 11), Pin(5200, 3100, "U9", "2", "VCC", 6)};
  v.board.TopParts = {Box(4800, 2800, 5400, 3300, "U9", 10)};
  v.board.TopNails = {Nail(6000, 4000, "9", "GND", "T", "A3", 6)};
  v.marks.TopPinHighlights = " 0";
  v.marks.TopPartHighlights = " 0";
  v.view.ShowTop = false;
  v.sides.view = sides;
  v.sides.canvas.SetMode(ShownPaneMode(v.sides));
  v.view.BoardScale = 900;
  v.view.CentreX = 4100, v.view.CentreY = 2900;
  v.view.ExtentX = 12, v.view.ExtentY = 8;
  v.view.Frame = {2, 100, -2, 5000, 1.5};
  v.view.NavigatorImage = std::make_shared<RecordedPicture>(7);
  v.settings.MarkSizeDivisor = 60;
  v.settings.PinNailColour = 6;
  v.settings.PinNailHighlightColour = 11;
  v.settings.PartColour = 5;
  v.settings.PartHighlightColour = 10;
  v.settings.TermColours = {12, 13, 14, 9};
  v.marks.BottomPinHighlights = " 0 2";
  v.marks.BottomNailHighlights = " 0";
  v.marks.BottomPartHighlights = " 0";
  v.marks.StepRingKind = StepKind::Part;
  v.marks.StepRingTop = false;
  v.marks.StepRingItem = 0;
  v.marks.Measuring.from = MeasureEnd{EndKind::Nail, "7", false, {1450, 1500}};
  v.marks.Measuring.to = MeasureEnd{EndKind::Point, "", false, {1900, 1000}};
  v.controls.chkShowPartName = true;
  v.DrawOver = [](const Viewer& shown, DrawingSurface& canvas, bool top) {
    canvas.Line(0, 0, static_cast<float>(shown.view.CentreX), top ? 10 : 20, {1, 2, 3});
  };
}

class PaintBoardTest : public ::testing::TestWithParam<SideView> {};

INSTANTIATE_TEST_SUITE_P(EachSideView, PaintBoardTest,
                         ::testing::Values(SideView::OneSide, SideView::SeeThrough,
                                           SideView::BothSides));

void ExpectPaintingDrawsAsTheScreen(const Viewer& shown, const RecordingViewer& screen) {
  RecordingSurface canvas(screen.canvas.Width(), screen.canvas.Height());
  RecordingSurface navigator(screen.navigator.Width(), screen.navigator.Height());
  DrawCache cache;
  PaintBoard(shown, canvas, navigator, cache);
  ExpectSameCalls(screen.canvas, canvas);
  ExpectSameCalls(screen.navigator, navigator);
}

TEST_P(PaintBoardTest, APaintingOfTheConstViewerOnItsOwnSurfacesDrawsWhatTheScreenDraws) {
  RecordingViewer screen;
  SetEveryDrawingField(screen.v, GetParam());
  RedrawBoard(screen.v);
  ASSERT_GT(screen.canvas.calls.size(), 20u);  // every layer drew
  ExpectPaintingDrawsAsTheScreen(screen.v, screen);
}

// A gesture in the right pane flips the side flag while it runs; a painting then draws the
// window as it stands, not the flipped side.
TEST_P(PaintBoardTest, APaintingDuringAGestureInTheOtherPaneDrawsTheWindowAsItStands) {
  RecordingViewer screen;
  SetEveryDrawingField(screen.v, GetParam());
  RedrawBoard(screen.v);
  {
    const SideScope gesture(screen.v);
    ShowOtherSide(screen.v, PaneMode::Right, false);
    ExpectPaintingDrawsAsTheScreen(screen.v, screen);
  }
  EXPECT_FALSE(screen.v.view.ShowTop);
  EXPECT_FALSE(screen.v.sides.swapped);
}

// The screen's next redraw, after a painting elsewhere, draws as before: a painting takes
// nothing of the viewer's own surfaces or cache.
TEST_P(PaintBoardTest, APaintingElsewhereLeavesTheScreensRedrawAsItWas) {
  RecordingViewer screen;
  SetEveryDrawingField(screen.v, GetParam());
  RedrawBoard(screen.v);
  const std::vector<Call> first = screen.canvas.calls;
  RecordingSurface canvas(screen.canvas.Width(), screen.canvas.Height());
  RecordingSurface navigator(screen.navigator.Width(), screen.navigator.Height());
  DrawCache cache;
  PaintBoard(screen.v, canvas, navigator, cache);
  screen.canvas.calls.clear();
  RedrawBoard(screen.v);
  ASSERT_EQ(screen.canvas.calls.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i)
    EXPECT_TRUE(Fields(screen.canvas.calls[i]) == Fields(first[i])) << "call " << i;
}

// A canvas that keeps pictures, as the window's does.
class KeepingSurface final : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  bool KeepsPictures() const override { return true; }
};

std::vector<Call> Without(std::vector<Call> calls, RecordingSurface::Op op) {
  std::erase_if(calls, [op](const Call& c) { return c.op == op; });
  return calls;
}

void ExpectSame(const std::vector<Call>& want, const std::vector<Call>& got) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(Fields(got[i]) == Fields(want[i])) << "call " << i;
}

// A screen that keeps pictures, its viewer with every drawing field set for the side view;
// a comparison or a ruler over the board is drawn afresh each time, so none is shown.
class KeptLayerTest : public ::testing::TestWithParam<SideView> {
 protected:
  KeptLayerTest() {
    SetEveryDrawingField(v, GetParam());
    v.DrawOver = nullptr;
    v.marks.Measuring = {};
  }
  KeepingSurface screen{9000, 6000};
  RecordingSurface navigator{1800, 1200};
  FakeShell shell;
  Viewer v{screen, navigator, shell, RecordingViewer::NoBoardFile};
};

INSTANTIATE_TEST_SUITE_P(OtherSideViews, KeptLayerTest,
                         ::testing::Values(SideView::SeeThrough, SideView::BothSides));

// The screen keeps the other side's layer in its cache and shows it again while nothing it
// was drawn from changes; a picture, whose surface keeps no pictures, draws it whole.
TEST_P(KeptLayerTest, TheScreenShowsTheOtherSideAgainAndAPictureDrawsItWhole) {
  using Op = RecordingSurface::Op;
  RedrawBoard(v);
  const std::vector<Call> drawn = screen.calls;
  ASSERT_EQ(screen.Calls(Op::Snapshot).size(), 1u);
  ASSERT_NE(v.drawCache.otherLayer, nullptr);

  RecordingSurface picture(9000, 6000);
  RecordingSurface pictureNavigator(1800, 1200);
  DrawCache cache;
  PaintBoard(v, picture, pictureNavigator, cache);
  ExpectSame(Without(drawn, Op::Snapshot), picture.calls);
  EXPECT_EQ(cache.otherLayer, nullptr);

  // Again: the kept layer is the background, then the shown side as before.
  screen.calls.clear();
  RedrawBoard(v);
  EXPECT_TRUE(screen.Calls(Op::Snapshot).empty());
  const std::vector<Call> again = screen.calls;
  ASSERT_GE(again.size(), 3u);
  EXPECT_EQ(again[1].op, Op::SetBackground);
  EXPECT_EQ(again[1].picture, v.drawCache.otherLayer);
  const auto shownPart =
      std::find_if(drawn.begin(), drawn.end(), [](const Call& c) { return c.op == Op::Snapshot; });
  ExpectSame({shownPart + 1, drawn.end()}, {again.begin() + 3, again.end()});

  // A pan moves the other side too: drawn and kept afresh.
  v.view.CentreX += 300;
  screen.calls.clear();
  RedrawBoard(v);
  EXPECT_EQ(screen.Calls(Op::Snapshot).size(), 1u);
}

// A drag paints another view each time: the other side's layer is drawn then without being
// kept; the view at rest again keeps it.
TEST_P(KeptLayerTest, ADragKeepsNoLayerUntilTheViewRests) {
  using Op = RecordingSurface::Op;
  RedrawBoard(v);
  ASSERT_NE(v.drawCache.otherLayer, nullptr);
  for (int move = 0; move < 3; ++move) {
    v.view.CentreX += 300;
    screen.calls.clear();
    RedrawBoard(v);
    EXPECT_TRUE(screen.Calls(Op::Snapshot).empty()) << "move " << move;
  }
  EXPECT_EQ(v.drawCache.otherLayer, nullptr);
  // The release paints the last view again, which keeps it; the next shows it as kept.
  screen.calls.clear();
  RedrawBoard(v);
  EXPECT_EQ(screen.Calls(Op::Snapshot).size(), 1u);
  screen.calls.clear();
  RedrawBoard(v);
  EXPECT_TRUE(screen.Calls(Op::Snapshot).empty());
  ASSERT_GE(screen.calls.size(), 2u);
  EXPECT_EQ(screen.calls[1].op, Op::SetBackground);
}

}  // namespace
}  // namespace orvane::test
