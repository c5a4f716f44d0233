// A comparison over the board shown: its marks where the view has the items now, after a
// turn and a zoom too, and a change brought to the middle of the view.

#include <gtest/gtest.h>

#include <cmath>

#include "CompareRig.h"
#include "commands/LoadBoard.h"
#include "compare/CompareView.h"
#include "render/Renderer.h"
#include "support/RecordingViewer.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {
namespace {

using Op = test::RecordingSurface::Op;
using Call = test::RecordingSurface::Call;

// The shown board: revision A with pin C9.1 added, pin R1.1 gone and nail 1 moved by (3, -4).
test::BoardRows Shown() {
  test::BoardRows b = test::RevisionA();
  b.pins.push_back({40.5, 40.5, 1, "1", "C9", 1, "CLK", "(T)"});
  b.pins.erase(b.pins.begin() + 3);
  b.nails[0].X = 13.1, b.nails[0].Y = 8.3;
  return b;
}

class CompareView : public ::testing::Test {
 protected:
  CompareView()
      : rig({15000, 9000}, {1815, 1455},
            [](const std::string& p) { return ReadBoardFileForLoad(p, ReaderOptions{}); }) {
    const std::string shownFile = test::WriteRows(dir, Shown(), "shown.ovd");
    const LoadResult loaded = LoadBoard(rig.v, shownFile);
    EXPECT_TRUE(loaded.loaded) << loaded.error;
    comparison = MakeComparison(test::ReadRows(test::WriteRows(dir, test::RevisionA(), "old.ovd")),
                                test::ReadRows(shownFile));
    rig.v.DrawOver = [this](const Viewer& v, DrawingSurface& canvas, bool top) {
      DrawComparison(v, canvas, top, *comparison);
    };
  }

  std::vector<Call> CallsIn(Op op, Rgb colour) {
    rig.canvas.calls.clear();
    RedrawBoard(rig.v);
    std::vector<Call> out;
    for (const Call& c : rig.canvas.Calls(op))
      if (c.colour == colour) out.push_back(c);
    return out;
  }

  const PinRecord& PinC9() const {
    for (const PinRecord& p : rig.v.board.TopPins)
      if (p.Part == "C9") return p;
    return rig.v.board.TopPins.front();
  }

  test::TempDir dir;
  test::RecordingViewer rig;
  std::unique_ptr<Comparison> comparison;
};

TEST_F(CompareView, EachChangeIsARow) {
  std::vector<std::string> texts;
  for (const ChangeRow& row : comparison->rows) texts.push_back(row.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "nail 1 (top): moved 5 by (3, -4) from (10.1, 12.3) to (13.1, 8.3)",
                       "pin C9.1 (top): added at (40.5, 40.5)",
                       "pin R1.1 (bottom): removed from (60.3, 30.9)",
                       "part C9: added at (40.5, 40.5)",
                   }));
}

// The added pin's mark stands on its record, as the load placed it and after a turn and a
// zoom; the moved nail's line ends on it; the removed pin is marked on the other side only.
TEST_F(CompareView, MarksStandWhereTheViewHasTheItems) {
  for (int step = 0; step < 3; ++step) {
    if (step == 1) ZoomAt(rig.v, 2, 4000, 3000);
    if (step == 2) TurnBoard(rig.v), TurnBoard(rig.v);
    const std::vector<Call> added = CallsIn(Op::Circle, kAddedColour);
    ASSERT_EQ(added.size(), 1u) << step;
    EXPECT_NEAR(added[0].x1, PinC9().X, 0.01) << step;
    EXPECT_NEAR(added[0].y1, PinC9().Y, 0.01) << step;
    const std::vector<Call> moved = CallsIn(Op::Line, kMovedColour);
    ASSERT_FALSE(moved.empty()) << step;
    const NailRecord& nail = rig.v.board.TopNails[0];
    EXPECT_NEAR(moved[0].x2, nail.X, 0.01) << step;
    EXPECT_NEAR(moved[0].y2, nail.Y, 0.01) << step;
    EXPECT_TRUE(CallsIn(Op::Circle, kRemovedColour).empty()) << step;  // R1.1 is below
  }
  TurnBoard(rig.v);  // to the bottom side: R1.1 marked where it stood, 10 file units from R1.2
  const std::vector<Call> removed = CallsIn(Op::Circle, kRemovedColour);
  ASSERT_EQ(removed.size(), 1u);
  const PinRecord& r12 = rig.v.board.BottomPins[0];  // R1.2, 10 file units right of R1.1
  EXPECT_NEAR(std::abs(removed[0].x1 - r12.X), 10 * rig.v.view.BoardScale, 1);
  EXPECT_NEAR(removed[0].y1, r12.Y, 0.01);
}

TEST_F(CompareView, AChangeComesToTheMiddleOfTheView) {
  ASSERT_TRUE(ShowChange(rig.v, *comparison, 1));  // pin C9.1
  EXPECT_EQ(rig.shell.status, "pin C9.1 (top): added at (40.5, 40.5)  2 of 4");
  EXPECT_EQ(rig.v.view.BoardScale, rig.v.settings.FindScale);
  EXPECT_NEAR(PinC9().X, rig.v.Picture1.Width() / 2, 1);
  EXPECT_NEAR(PinC9().Y, rig.v.Picture1.Height() / 2, 1);
  ASSERT_TRUE(ShowChange(rig.v, *comparison, 2));  // R1.1, below
  EXPECT_FALSE(rig.v.view.ShowTop);
  EXPECT_FALSE(ShowChange(rig.v, *comparison, 4));
}

}  // namespace
}  // namespace orvane
