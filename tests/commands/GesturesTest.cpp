#include "commands/Gestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "probe/ProbeRig.h"

namespace orvane::test {
namespace {

using Op = RecordingSurface::Op;
const Rgb kYellow{255, 255, 0};

// Pin U1.1 and nail 7 on net GND at (2000, 3000); pin U1.2 alone at (3000, 3000); part
// U1 round both pins; part R1 with no pin at (8000, 6000).
struct GestureBoard : ProbeRig {
  GestureBoard() {
    v.board.TopPins = {Pin(2000, 3000), Pin(3000, 3000, "U1", "2", "CLK")};
    v.board.TopNails = {Nail(2000, 3000, "7")};
    v.board.TopParts = {Box(1900, 2900, 3100, 3100), Box(7000, 5000, 9000, 7000, "R1")};
    v.board.BottomPins = {Pin(2000, 3000, "J1")};
  }
  void Click(int button, float x, float y) {
    MousePress(v, button, x, y);
    MouseRelease(v, button, x, y);
  }
  void Drag(int button, float x1, float y1, float x2, float y2) {
    MousePress(v, button, x1, y1);
    MouseMove(v, button, x2, y2);
    MouseRelease(v, button, x2, y2);
  }
  std::string AllHighlights() const {
    return v.marks.TopPinHighlights + v.marks.BottomPinHighlights + v.marks.TopNailHighlights +
           v.marks.BottomNailHighlights + v.marks.TopPartHighlights + v.marks.BottomPartHighlights;
  }
};

TEST(MousePress, RemembersThePressAndSnapshotsTheCanvas) {
  for (const int button : {kButtonLeft, kButtonRight, kButtonMiddle}) {
    GestureBoard b;
    b.v.gesture.ZoomBoxShown = true;
    b.v.gesture.LastMouseX = 11, b.v.gesture.LastMouseY = 12;
    MousePress(b.v, button, 400.5f, 700.25f);
    EXPECT_EQ(b.v.gesture.PressX, 400.5f);
    EXPECT_EQ(b.v.gesture.PressY, 700.25f);
    EXPECT_EQ(b.v.gesture.PressButton, button);
    EXPECT_FALSE(b.v.gesture.ZoomBoxShown);
    EXPECT_EQ(b.v.gesture.LastMouseX, 11);  // the press leaves the move position alone
    EXPECT_EQ(b.v.gesture.LastMouseY, 12);
    ASSERT_EQ(b.canvas.Calls(Op::Snapshot).size(), 1u);
    ASSERT_NE(b.v.gesture.PressImage, nullptr);
    // Only the right button draws its zoom box over the snapshot.
    EXPECT_EQ(b.canvas.background, button == kButtonRight ? b.v.gesture.PressImage : nullptr)
        << button;
  }
}

TEST(LeftRelease, AClickProbesPinsAndNailsBeforeParts) {
  GestureBoard b;
  b.Click(kButtonLeft, 3000, 3000);
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 1");
  EXPECT_EQ(b.v.marks.TopPartHighlights, "");  // a pin was hit: the part boxes are not probed
  EXPECT_EQ(b.shell.status, "Part:U1  Pin:2  Net:CLK");

  b.Click(kButtonLeft, 2000, 3000);
  EXPECT_EQ(b.v.marks.TopPinHighlights, " 0");
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 0");
  EXPECT_EQ(b.shell.status, "Nail:7  Type:T  Grid:A1  Net:GND");

  b.Click(kButtonLeft, 8000, 6000);
  EXPECT_EQ(b.AllHighlights(), " 1");
  EXPECT_EQ(b.v.board.TopParts[1].Colour, 10);
  EXPECT_EQ(b.shell.status, "Part:R1");
  EXPECT_TRUE(b.shell.nailDetails.empty());
}

TEST(LeftRelease, ADragDoesNotProbe) {
  const float pressX = 3000;
  const float releases[][2] = {{3100, 3000}, {std::nextafter(pressX, 1e9f), 3000}, {3000, 2999}};
  for (const auto& at : releases) {
    GestureBoard b;
    b.v.board.TopNails[0].Colour = 10, b.v.marks.TopNailHighlights = " 0";
    b.shell.status = "before";
    MousePress(b.v, kButtonLeft, pressX, 3000);
    MouseMove(b.v, kButtonLeft, at[0], at[1]);
    MouseRelease(b.v, kButtonLeft, at[0], at[1]);
    EXPECT_EQ(b.AllHighlights(), " 0");  // the earlier highlight stands
    EXPECT_EQ(b.shell.status, "before");
    EXPECT_EQ(b.v.gesture.LastMouseX, at[0]);
    EXPECT_EQ(b.v.gesture.LastMouseY, at[1]);
  }
}

TEST(MouseMove, LeftButtonAlonePansByTheStepTakenInFloat) {
  GestureBoard b;
  const float first = 0.1f, second = 3000.3f;
  const float step = second - first;
  ASSERT_NE(static_cast<double>(step), static_cast<double>(second) - first);
  MouseMove(b.v, 0, first, 500);  // hovering: nothing pans
  EXPECT_EQ(b.v.board.TopPins[0].X, 2000);
  MousePress(b.v, kButtonLeft, first, 500);
  MouseMove(b.v, kButtonLeft, second, 500);
  MouseMove(b.v, kButtonLeft, second, 450);
  const double dx = step, dy = -50;
  EXPECT_EQ(b.v.board.TopPins[0].X, 2000 + dx);
  EXPECT_EQ(b.v.board.TopPins[0].Y, 3000 + dy);
  EXPECT_EQ(b.v.board.BottomPins[0].X, 2000 + dx);  // both sides move
  EXPECT_EQ(b.v.board.TopParts[0].X1, 1900 + dx);
  MouseRelease(b.v, kButtonLeft, second, 450);
  EXPECT_EQ(b.v.board.TopNails[0].X, 2000 + dx);
}

TEST(MouseRelease, EveryReleaseRedrawsAndRemovesTheZoomBoxBackground) {
  struct Case {
    int button;
    bool rightMouse;
    float toX, toY;  // where the pointer moves and is released
  };
  const Case cases[] = {
      {kButtonLeft, false, 2000, 3000},   {kButtonLeft, false, 2500, 3500},
      {kButtonRight, false, 2000, 3000},  {kButtonRight, true, 2000, 3000},
      {kButtonRight, true, 5000, 5000},   {kButtonRight, false, 2000, 6000},  // flat box
      {kButtonMiddle, false, 2000, 3000}, {kButtonMiddle, true, 2000, 3000},
  };
  for (const auto& c : cases) {
    GestureBoard b;
    b.v.controls.chkEnableRightMouse = c.rightMouse;
    MousePress(b.v, c.button, 2000, 3000);
    if (c.toX != 2000 || c.toY != 3000) MouseMove(b.v, c.button, c.toX, c.toY);
    b.canvas.calls.clear();
    MouseRelease(b.v, c.button, c.toX, c.toY);
    EXPECT_EQ(b.canvas.background, nullptr) << c.button << ' ' << c.toX;
    EXPECT_FALSE(b.canvas.Calls(Op::Clear).empty()) << c.button << ' ' << c.toX;
  }
}

TEST(MouseMove, RightButtonAloneDrawsOnlyTheCurrentBox) {
  GestureBoard b;
  MousePress(b.v, kButtonRight, 1000, 2000);
  MouseMove(b.v, kButtonRight, 1500, 2500);
  MouseMove(b.v, kButtonRight, 4000, 900);
  EXPECT_TRUE(b.v.gesture.ZoomBoxShown);
  EXPECT_EQ(b.v.gesture.PressX, 1000);  // the move does not touch the press
  std::vector<Op> ops;
  for (const auto& c : b.canvas.calls) ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<Op>{Op::Snapshot, Op::SetBackground, Op::Clear, Op::Box, Op::Clear,
                                  Op::Box}));
  const auto boxes = b.canvas.Calls(Op::Box);
  EXPECT_EQ(boxes[1].x1, 1000);
  EXPECT_EQ(boxes[1].y1, 2000);
  EXPECT_EQ(boxes[1].x2, 4000);
  EXPECT_EQ(boxes[1].y2, 900);
  EXPECT_EQ(boxes[1].colour, kYellow);
  EXPECT_EQ(b.v.gesture.LastMouseX, 4000);
  EXPECT_EQ(b.v.gesture.LastMouseY, 900);
}

TEST(MouseMove, OtherButtonSetsNeitherPanNorDrawABox) {
  for (const int buttons : {0, 3, 4, 5, 6, 7}) {
    GestureBoard b;
    MousePress(b.v, kButtonRight, 1000, 2000);
    b.canvas.calls.clear();
    MouseMove(b.v, buttons, 1500, 2500);
    EXPECT_TRUE(b.canvas.calls.empty()) << buttons;
    EXPECT_FALSE(b.v.gesture.ZoomBoxShown) << buttons;
    EXPECT_EQ(b.v.board.TopPins[0].X, 2000) << buttons;
    EXPECT_EQ(b.v.gesture.LastMouseX, 1500) << buttons;
    EXPECT_EQ(b.v.gesture.LastMouseY, 2500) << buttons;
  }
}

TEST(ZoomBox, FlatBoxNeitherPansNorZooms) {
  const float ends[][2] = {{1000, 4000}, {5000, 2000}, {1000, 2000}};
  for (const auto& end : ends) {
    GestureBoard b;
    MousePress(b.v, kButtonRight, 1000, 2000);
    MouseMove(b.v, kButtonRight, 3000, 3000);
    MouseMove(b.v, kButtonRight, end[0], end[1]);
    MouseRelease(b.v, kButtonRight, end[0], end[1]);
    EXPECT_EQ(b.v.view.BoardScale, 130);
    EXPECT_EQ(b.v.board.TopPins[0].X, 2000);
    EXPECT_EQ(b.v.board.TopPins[0].Y, 3000);
    EXPECT_EQ(b.AllHighlights(), "");  // a box gesture never probes
  }
}

struct BoxCase {
  float x1, y1, x2, y2;
  int button;
  int32_t scaleAfter;
};

TEST(ZoomBox, ZoomsByTheTighterRatio) {
  const BoxCase cases[] = {
      {1500, 1500, 3000, 4500, kButtonRight, 390},  // 15000/1500 = 10, 9000/3000 = 3
      {3000, 4500, 1500, 1500, kButtonRight, 390},  // drawn the other way
      {1000, 1000, 4000, 1900, kButtonRight, 650},  // 5 and 10
  };
  for (const auto& c : cases) {
    GestureBoard b;
    b.Drag(c.button, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(b.v.view.BoardScale, c.scaleAfter);
    // The box's top-left corner goes to the canvas origin, then everything scales.
    const double factor = c.scaleAfter / 130.0;
    const double left = std::min(c.x1, c.x2), top = std::min(c.y1, c.y2);
    EXPECT_DOUBLE_EQ(b.v.board.TopPins[0].X, (2000 - left) * factor);
    EXPECT_DOUBLE_EQ(b.v.board.TopPins[0].Y, (3000 - top) * factor);
  }
}

TEST(ZoomBox, AMiddleDragDrawsNoBoxAndProbesAtThePress) {
  GestureBoard b;
  b.v.controls.chkEnableRightMouse = true;
  MousePress(b.v, kButtonMiddle, 2000, 3000);
  b.canvas.calls.clear();
  MouseMove(b.v, kButtonMiddle, 6000, 7000);
  EXPECT_TRUE(b.canvas.calls.empty());
  MouseRelease(b.v, kButtonMiddle, 6000, 7000);
  EXPECT_EQ(b.v.view.BoardScale, 130);
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 0");
  EXPECT_EQ(b.shell.nailDetails.size(), 1u);
}

TEST(ZoomBox, RefusedZoomStillPans) {
  GestureBoard b;
  b.v.view.BoardScale = 200000;
  b.Drag(kButtonRight, 1500, 1500, 3000, 4500);
  EXPECT_EQ(b.v.view.BoardScale, 200000);
  EXPECT_EQ(b.v.board.TopPins[0].X, 500);  // the pan to the origin stands
  EXPECT_EQ(b.v.board.TopPins[0].Y, 1500);
}

TEST(RightRelease, WithoutTheRightMouseFunctionOnlyRedraws) {
  for (const int button : {kButtonRight, kButtonMiddle}) {
    GestureBoard b;
    b.v.board.TopParts[0].Colour = 10, b.v.marks.TopPartHighlights = " 0";
    b.shell.status = "before";
    b.Click(button, 2000, 3000);
    EXPECT_EQ(b.AllHighlights(), " 0");
    EXPECT_EQ(b.shell.status, "before");
    EXPECT_TRUE(b.shell.nailDetails.empty());
  }
}

TEST(RightRelease, WithTheFunctionANailHitOpensItsDetail) {
  for (const int button : {kButtonRight, kButtonMiddle}) {
    GestureBoard b;
    b.v.controls.chkEnableRightMouse = true;
    b.Click(button, 2000, 3000);
    EXPECT_EQ(b.v.marks.TopNailHighlights, " 0");
    EXPECT_EQ(b.v.board.TopNails[0].Colour, 10);
    EXPECT_EQ(b.shell.status, "Nail:7  Type:T  Grid:A1  Net:GND");
    ASSERT_EQ(b.shell.nailDetails.size(), 1u) << button;
    EXPECT_EQ(b.shell.nailDetails[0].nailLabel, "Nail:7");
    EXPECT_EQ(b.shell.nailDetails[0].netLabel, "Net:GND");
    EXPECT_EQ(b.shell.nailDetails[0].items, (std::vector<std::string>{"U1.1", "J1.1", "7"}));
  }
}

TEST(RightRelease, WithTheFunctionAPinAloneIsNamedAndAPartIsNot) {
  GestureBoard b;
  b.v.controls.chkEnableRightMouse = true;
  b.Click(kButtonRight, 3000, 3000);
  EXPECT_EQ(b.AllHighlights(), " 1");
  EXPECT_EQ(b.shell.status, "Part:U1  Pin:2  Net:CLK");
  EXPECT_TRUE(b.shell.nailDetails.empty());

  b.Click(kButtonRight, 8000, 6000);  // inside R1 only: no part probe on this button
  EXPECT_EQ(b.AllHighlights(), "");
  EXPECT_EQ(b.shell.status, "Part:U1  Pin:2  Net:CLK");
}

// With a drag distance of 150 twips: moves that stay closer to the press move nothing
// and keep the last position; the first move that gets that far pans the whole way. A
// pointer that went that far and came back near the press made a drag, not a click; a
// zoom box released nearer than the distance is a right click.
TEST(ClickDistance, NearThePressNothingMovesAndTheReleaseIsAClick) {
  struct Case {
    const char* name;
    int button;
    std::vector<std::pair<float, float>> moves;  // the last one is the release point
    float lastMouseX;
    bool probed;
    double panned;
  };
  const std::vector<Case> cases{
      {"left, within", kButtonLeft, {{3060, 3050}, {3100, 3049}}, 3000, true, 0},
      {"left, out and back", kButtonLeft, {{3150, 3000}, {3010, 3000}}, 3010, false, 10},
      {"left, back to the press", kButtonLeft, {{3200, 3000}, {3000, 3000}}, 3000, true, 0},
      {"left, at the distance", kButtonLeft, {{3100, 3050}}, 3100, false, 100},
      {"right, within", kButtonRight, {{3149, 3000}}, 3000, true, 0},
      {"right, out and back", kButtonRight, {{4000, 4000}, {3100, 3049}}, 3100, true, 0},
  };
  for (const Case& c : cases) {
    GestureBoard b;
    b.v.controls.chkEnableRightMouse = true;
    b.v.gesture.ClickDistance = 150;
    MouseMove(b.v, 0, 3000, 3000);
    MousePress(b.v, c.button, 3000, 3000);
    for (const auto& [x, y] : c.moves) MouseMove(b.v, c.button, x, y);
    EXPECT_EQ(b.v.gesture.LastMouseX, c.lastMouseX) << c.name;
    MouseRelease(b.v, c.button, c.moves.back().first, c.moves.back().second);
    EXPECT_EQ(b.v.marks.TopPinHighlights, c.probed ? " 1" : "") << c.name;
    EXPECT_EQ(b.v.board.TopPins[1].X, 3000 + c.panned) << c.name;
    EXPECT_EQ(b.v.view.BoardScale, 130) << c.name << ": no zoom";
  }
}

TEST(DoubleClick, ZoomsAboutTheLastMovePosition) {
  struct Case {
    int button;
    int32_t scaleAfter;
    double pin2X;  // pin U1.2 at 3000, 1000 from the zoom centre
  };
  for (const Case c : {Case{kButtonLeft, 260, 4000}, Case{kButtonRight, 65, 2500},
                       Case{kButtonMiddle, 65, 2500}}) {
    GestureBoard b;
    MouseMove(b.v, 0, 2000, 3000);
    MousePress(b.v, c.button, 7000, 8000);
    MouseDoubleClick(b.v);
    EXPECT_EQ(b.v.view.BoardScale, c.scaleAfter) << c.button;
    EXPECT_EQ(b.v.board.TopPins[0].X, 2000) << c.button;
    EXPECT_EQ(b.v.board.TopPins[0].Y, 3000) << c.button;
    EXPECT_EQ(b.v.board.TopPins[1].X, c.pin2X) << c.button;
  }
}

// The toolkit reports a double click as press, release, double click, release.
void DoubleClickSequence(GestureBoard& b, int button, float x, float y) {
  MousePress(b.v, button, x, y);
  MouseRelease(b.v, button, x, y);
  MouseDoubleClick(b.v);
  MouseRelease(b.v, button, x, y);
}

TEST(DoubleClick, LeftSequenceProbesZoomsAndProbesAgain) {
  GestureBoard b;
  MouseMove(b.v, 0, 3000, 3000);
  DoubleClickSequence(b, kButtonLeft, 3000, 3000);
  EXPECT_EQ(b.v.view.BoardScale, 260);
  EXPECT_EQ(b.v.board.TopPins[1].X, 3000);  // the pin under the pointer stays there
  EXPECT_EQ(b.v.board.TopPins[0].X, 1000);
  EXPECT_EQ(b.AllHighlights(), " 1");
  EXPECT_EQ(b.shell.status, "Part:U1  Pin:2  Net:CLK");
}

TEST(DoubleClick, RightSequenceZoomsOutBetweenTwoRightClicks) {
  GestureBoard b;
  b.v.controls.chkEnableRightMouse = true;
  MouseMove(b.v, 0, 2000, 3000);
  DoubleClickSequence(b, kButtonRight, 2000, 3000);
  EXPECT_EQ(b.v.view.BoardScale, 65);
  EXPECT_EQ(b.v.marks.TopNailHighlights, " 0");
  EXPECT_EQ(b.shell.nailDetails.size(), 2u);
}

}  // namespace
}  // namespace orvane::test
