// Boards of other origins and outlines: a common shift found and taken off, outlines that
// differ said so, and a board read at another scale compared in the file's own units.

#include <gtest/gtest.h>

#include "CompareRig.h"

namespace orvane {
namespace {

using test::BoardRows;

BoardRows Shifted(BoardRows b, double dx, double dy) {
  for (auto& p : b.layout) p.x += dx, p.y += dy;
  for (auto& p : b.pins) p.X += dx, p.Y += dy;
  for (auto& n : b.nails) n.X += dx, n.Y += dy;
  return b;
}

TEST(CompareShift, AMovedOriginIsOneShiftAndNoMoves) {
  const BoardDiff diff =
      test::CompareRows(test::RevisionA(), Shifted(test::RevisionA(), 10.5, -3.25));
  ASSERT_TRUE(diff.shift);
  EXPECT_EQ(*diff.shift, (FilePoint{10.5, -3.25}));
  EXPECT_EQ(test::ChangeLines(diff),
            (std::vector<std::string>{"Shift: the new board lies (10.5, -3.25) from the old; its "
                                      "positions are compared after taking it off"}));
  EXPECT_EQ(diff.Count(), 0u);
  EXPECT_FALSE(diff.outlinesDiffer);
  EXPECT_EQ(diff.newOutline.xMin, 10.5);
}

// A move on a shifted board is its move after the shift; "to" is where the new file has it.
TEST(CompareShift, MovesAfterTheShiftAreFound) {
  BoardRows b = Shifted(test::RevisionA(), 10.5, -3.25);
  b.nails[2].X += 0.2;  // nail 3
  b.pins[0].Net = "CLK";
  const BoardDiff diff = test::CompareRows(test::RevisionA(), b);
  ASSERT_TRUE(diff.shift);
  EXPECT_EQ(test::ChangeLines(diff),
            (std::vector<std::string>{
                "Shift: the new board lies (10.5, -3.25) from the old; its positions are compared "
                "after taking it off",
                "nail 3 (bottom): moved 0.2 by (0.2, 0) from (60.3, 32.1) to (71, 28.85)",
                "pin U1.1 (top): net \"GND\" -> \"CLK\""}));
}

// Within the tolerance, moves that differ a little from the shift are no moves.
TEST(CompareShift, TheToleranceHoldsAroundTheShift) {
  BoardRows b = Shifted(test::RevisionA(), 10, 5);
  b.nails[2].X += 0.01;  // nail 3
  EXPECT_EQ(test::CompareRows(test::RevisionA(), b, {0.05}).Count(), 0u);
  const BoardDiff exact = test::CompareRows(test::RevisionA(), b);
  ASSERT_TRUE(exact.shift);
  ASSERT_EQ(exact.nails.moved.size(), 1u);
  EXPECT_EQ(exact.nails.moved[0].distance, 0.01);
}

// Only two pins of eleven items moved together: a part moved, no shift.
TEST(CompareShift, AFewItemsMovedTogetherAreNoShift) {
  BoardRows b = test::RevisionA();
  b.pins[3].X += 5, b.pins[4].X += 5;  // R1
  const BoardDiff diff = test::CompareRows(test::RevisionA(), b);
  EXPECT_FALSE(diff.shift);
  EXPECT_EQ(diff.pins.moved.size(), 2u);
  EXPECT_EQ(diff.parts.moved.size(), 1u);
}

TEST(CompareShift, AnOutlinePointMovedIsSaid) {
  BoardRows b = test::RevisionA();
  b.layout[2].y = 50.9;
  const BoardDiff diff = test::CompareRows(test::RevisionA(), b);
  EXPECT_TRUE(diff.outlinesDiffer);
  EXPECT_EQ(test::ChangeLines(diff),
            (std::vector<std::string>{"The outlines differ: old (0, 0) to (100.3, 50.7), new (0, "
                                      "0) to (100.3, 50.9)"}));
}

// Items shifted but the outline left where it was: the shift, and the outlines differ.
TEST(CompareShift, ItemsShiftedOnAnOutlineThatStayed) {
  BoardRows b = Shifted(test::RevisionA(), 2, 1);
  b.layout = test::RevisionA().layout;
  const BoardDiff diff = test::CompareRows(test::RevisionA(), b);
  ASSERT_TRUE(diff.shift);
  EXPECT_EQ(*diff.shift, (FilePoint{2, 1}));
  EXPECT_TRUE(diff.outlinesDiffer);
  EXPECT_EQ(diff.Count(), 0u);
}

// A larger outline fits the canvas at another scale; the positions, read back in file units,
// still compare equal: nothing moved, only the outline differs.
TEST(CompareShift, AnotherScaleMovesNothing) {
  BoardRows b = test::RevisionA();
  b.layout = {{0, 0}, {317.9, 0}, {317.9, 150.7}, {0, 150.7}, {0, 0}};
  test::TempDir dir;
  const FileBoard old = test::ReadRows(test::WriteRows(dir, test::RevisionA(), "a.ovd"));
  const FileBoard now = test::ReadRows(test::WriteRows(dir, b, "b.ovd"));
  ASSERT_NE(old.canvasPerFileUnit, now.canvasPerFileUnit);
  const BoardDiff diff = CompareBoards(old, now);
  EXPECT_EQ(diff.Count(), 0u) << ::testing::PrintToString(DiffLines(diff));
  EXPECT_FALSE(diff.shift);
  EXPECT_TRUE(diff.outlinesDiffer);
}

TEST(CompareShift, AMissingFileIsTheLoadsMessage) {
  const BoardFileReader reader = [](const std::string& p) {
    return ReadBoardFileForLoad(p, ReaderOptions{});
  };
  const Result<FileBoard> board = ReadFileBoard(reader, "no-such.ovd", ReadSettings{8895, 6135});
  ASSERT_FALSE(board.ok());
  EXPECT_EQ(board.error().message, "Can't find the file no-such.ovd");
}

}  // namespace
}  // namespace orvane
