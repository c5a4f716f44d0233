// The frame of the file's units: every record of a real board file comes back at the
// position the file gives, through zooms by any factor, pans and turns.

#include "model/FileFrame.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/LoadedBoard.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Units.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

class FileFrameTest : public LoadedBoard {
 protected:
  // Every nail and pin of both sides at its file position (the small board's rows).
  void ExpectFilePositions() {
    const auto at = [&](double x, double y) { return FilePosition(v.view.Frame, x, y); };
    const FilePoint nails[] = {{10, 12}, {30, 20}};
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(at(v.board.TopNails[i].X, v.board.TopNails[i].Y), nails[i]);
    EXPECT_EQ(at(v.board.BottomNails[0].X, v.board.BottomNails[0].Y), (FilePoint{60, 32}));
    EXPECT_EQ(at(v.board.BottomNails[1].X, v.board.BottomNails[1].Y), (FilePoint{70, 33}));
    EXPECT_EQ(at(v.board.TopPins[0].X, v.board.TopPins[0].Y), (FilePoint{10, 10}));
    EXPECT_EQ(at(v.board.Outline[2].X, v.board.Outline[2].Y), (FilePoint{100, 50}));
  }
};

TEST_F(FileFrameTest, RecordsComeBackAtTheFilePositionThroughEveryRewrite) {
  ExpectFilePositions();
  EXPECT_DOUBLE_EQ(v.view.Frame.CanvasPerFileUnit(), fitScale);
  const std::function<void()> steps[] = {
      [&] { ZoomIn(v); },
      [&] { ZoomAt(v, 1.37f, 1234.5f, 987.25f); },
      [&] { TurnBoard(v); },
      [&] { PanBy(v, -333.3f, 71.9f); },
      [&] { WheelZoom(v, -3, 10, 8000); },
      [&] { ZoomAt(v, 4000.0f / static_cast<float>(v.view.BoardScale), 0, 0); },  // a find's zoom
      [&] { TurnBoard(v); },
      [&] { ZoomToFit(v); },
  };
  for (const auto& step : steps) {
    step();
    ExpectFilePositions();
  }
}

TEST_F(FileFrameTest, TheScaleIsExactWhereBoardScaleIsRounded) {
  ZoomAt(v, 1.37f, 0, 0);
  ZoomAt(v, 1 / 1.37f, 0, 0);
  // The part's two pins 10 file units apart, measured through the frame.
  const double d = v.board.TopPins[1].X - v.board.TopPins[0].X;
  EXPECT_DOUBLE_EQ(d / v.view.Frame.CanvasPerFileUnit(), 10);
  EXPECT_FALSE(v.view.Frame.Mirrored());
  TurnBoard(v);
  EXPECT_TRUE(v.view.Frame.Mirrored());
}

TEST_F(FileFrameTest, AFilePositionLandsOnTheRecordOnTheCanvas) {
  ZoomAt(v, 3.3f, 500, 400);
  TurnBoard(v);
  const NailRecord& n = v.board.BottomNails[1];  // (70, 33) in the file
  EXPECT_NEAR(v.view.Frame.CanvasX(70), n.X, 1e-6);
  EXPECT_NEAR(v.view.Frame.CanvasY(33), n.Y, 1e-6);
}

TEST(UnitsTest, NamesSymbolsAndMils) {
  struct Case {
    LengthUnit unit;
    const char* name;
    const char* text;  // 12.5 written in the unit
    double mils;       // 0: not known
  };
  const Case cases[] = {{LengthUnit::File, "file", "12.5 file units", 0},
                        {LengthUnit::Inch, "inch", "12.5 in", 1000},
                        {LengthUnit::Mil, "mil", "12.5 mil", 1},
                        {LengthUnit::Mm, "mm", "12.5 mm", 39.37007874}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnitNamed(c.name), c.unit);
    EXPECT_EQ(UnitName(c.unit), c.name);
    EXPECT_EQ(LengthText(12.5, c.unit), c.text);
    EXPECT_NEAR(MilsPerUnit(c.unit).value_or(0), c.mils, 1e-8);
  }
  EXPECT_EQ(UnitNamed("cm"), std::nullopt);
}

TEST(UnitsTest, NumbersOnTheFilePrecision) {
  EXPECT_EQ(FileNumberText(40), "40");
  EXPECT_EQ(FileNumberText(-0.0254), "-0.0254");
  EXPECT_EQ(FileNumberText(12.500000000001), "12.5");
  EXPECT_EQ(FileNumberText(-1e-13), "0");
  EXPECT_EQ(FileNumberText(123456.125), "123456.125");  // nine digits kept
  EXPECT_EQ(PositionText({1.5, -2}, LengthUnit::Mil), "X 1.5 mil  Y -2 mil");
}

}  // namespace
}  // namespace orvane::test
