// The labels of marked items laid out apart: each at its mark where it fits, else moved
// aside with a leader line, else left out; and the ring on the item of the last step.

#include "render/LabelLayout.h"

#include <gtest/gtest.h>

#include "RendererFixture.h"
#include "render/Palette.h"
#include "render/Renderer.h"

namespace orvane::test {
namespace {

using Op = RecordingSurface::Op;

struct Placed {
  float left, top, right, bottom;
};

// Where the recording surface printed each label (its estimate of a text's size).
std::vector<Placed> Printed(const RecordingSurface& s) {
  std::vector<Placed> placed;
  for (const auto& c : s.Calls(Op::Print))
    placed.push_back({c.x1, c.y1, c.x1 + s.TextWidth(c.text), c.y1 + s.TextHeight()});
  return placed;
}

bool AnyOverlap(const std::vector<Placed>& placed) {
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j)
      if (placed[i].left < placed[j].right && placed[j].left < placed[i].right &&
          placed[i].top < placed[j].bottom && placed[j].top < placed[i].bottom)
        return true;
  return false;
}

TEST(LabelLayout, LabelsThatWouldOverlapAreMovedAsideWithALeaderOrLeftOut) {
  struct Case {
    size_t labels;  // all wanted at one place
    size_t leaders, leftOut;
  };
  // One fits at its place, eight around it, the rest find no room.
  const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {9, 8, 0}, {12, 8, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels);
    RecordingSurface surface(20000, 20000);
    std::vector<WantedLabel> labels(c.labels, WantedLabel{5000, 5000, "R8.2"});
    EXPECT_EQ(PrintLabels(surface, labels), c.leftOut);
    const std::vector<Placed> placed = Printed(surface);
    EXPECT_EQ(placed.size(), c.labels - c.leftOut);
    EXPECT_FALSE(AnyOverlap(placed));
    EXPECT_EQ(placed.front().left, 5000);  // the first stands at its own place
    EXPECT_EQ(placed.front().top, 5000);
    const auto leaders = surface.Calls(Op::Line);
    EXPECT_EQ(leaders.size(), c.leaders);
    for (const auto& line : leaders) {
      EXPECT_EQ(line.x1, 5000);  // from the mark
      EXPECT_EQ(line.y1, 5000);
    }
  }
}

TEST(LabelLayout, LabelsApartStayAtTheirMarksAndLabelsOffTheCanvasAreLeftOut) {
  RecordingSurface surface(20000, 20000);
  EXPECT_EQ(PrintLabels(surface, {{1000, 1000, "R8"}, {1000, 3000, "R9.2"}, {25000, 10, "X"}}), 0u);
  const std::vector<Placed> placed = Printed(surface);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].top, 3000);
  EXPECT_TRUE(surface.Calls(Op::Line).empty());
}

using StepRingTest = RendererFixture;

// The item of the last step carries a ring on its own side, and none once the marks go.
TEST_F(StepRingTest, TheStepItemHasARingOnItsSideOnly) {
  v.board.TopPins = {Pin(2000, 1500, "U1", "1", "", 10)};
  v.marks.TopPinHighlights = " 0";
  v.marks.StepRingKind = StepKind::Pin;
  v.marks.StepRingTop = true;
  v.marks.StepRingItem = 0;
  RedrawBoard(v);
  const auto circles = canvas.Calls(Op::Circle);
  ASSERT_FALSE(circles.empty());
  EXPECT_EQ(circles.back().colour, kPalette[15]);
  EXPECT_EQ(circles.back().x1, 2000);
  EXPECT_EQ(circles.back().y1, 1500);
  canvas.calls.clear();
  v.view.ShowTop = false;
  RedrawBoard(v);
  for (const auto& c : canvas.Calls(Op::Circle)) EXPECT_NE(c.colour, kPalette[15]);
}

}  // namespace
}  // namespace orvane::test
