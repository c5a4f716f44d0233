// The labels of marked items on the window's own drawing surface, measured in its font: a
// short between neighbours marked from the work list prints every label apart, each at its
// mark or moved aside, none over another.

#include <gtest/gtest.h>

#include "commands/LoadBoard.h"
#include "find/FindCommands.h"
#include "qt/QImageSurface.h"
#include "reader/BoardFileReader.h"
#include "render/Renderer.h"
#include "report/WorkList.h"
#include "support/BoardFiles.h"
#include "support/FakeShell.h"

namespace orvane::test {
namespace {

// The canvas, keeping where each label went as its font measures it.
class MeasuringSurface : public QImageSurface {
 public:
  using QImageSurface::QImageSurface;
  struct Label {
    float left, top, right, bottom;
    std::string text;
  };
  std::vector<Label> labels;
  size_t leaders = 0;  // lines in the labels' colour

  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    leaders += colour == ForeColour();
    QImageSurface::Line(x1, y1, x2, y2, colour);
  }

  void Print(const std::string& text) override {
    labels.push_back(
        {CurrentX(), CurrentY(), CurrentX() + TextWidth(text), CurrentY() + TextHeight(), text});
    QImageSurface::Print(text);
  }
};

TEST(MarkLabels, AShortBetweenNeighboursPrintsEveryLabelApart) {
  TempDir dir;
  // R8 and R9 side by side, a hundredth of an inch apart: their pins and names crowd.
  const Tables tables{LayoutTable({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),
                      PinTable({{5.00, 5, 1, "1", "R8", 1, "SDR_D2", "(T)"},
                                {5.05, 5, 2, "2", "R8", 1, "SDR_D3", "(T)"},
                                {5.06, 5, 1, "1", "R9", 1, "SDR_D5", "(T)"},
                                {5.11, 5, 2, "2", "R9", 1, "SDR_D4", "(T)"}}),
                      NailTable({{5.05, 5.02, "17", "Signal", "A1", "SDR_D3", "(T)"}})};
  MeasuringSurface canvas(QSize(1200, 800));
  MeasuringSurface navigator(QSize(200, 150));
  FakeShell shell;
  Viewer v(canvas, navigator, shell,
           [](const std::string& path) { return ReadBoardFile(path, ReaderOptions{}); });
  ASSERT_TRUE(LoadBoard(v, WriteBoard(dir, tables)).loaded);

  // As Mark all marks "SHORT SDR_D3 to SDR_D4 R8".
  const BoardIndex index(v.board);
  const TermResolver resolver(v.board, index);
  std::vector<TermMarks> marks;
  for (const std::string term : {"SDR_D3", "SDR_D4", "R8"}) {
    const WorkTerm w = resolver.Resolve(term);
    const TermItems items = resolver.ItemsOf(w.term, w.kind);
    TermMarks m;
    for (const ItemRef r : items.pins) m.pins.push_back({r.top, r.index});
    for (const ItemRef r : items.nails) m.nails.push_back({r.top, r.index});
    for (const ItemRef r : items.boxes) m.boxes.push_back({r.top, r.index});
    m.colourEntry = TermColourEntry(w.kind);
    marks.push_back(m);
  }
  MarkTerms(v, marks);  // the whole board shown: the pair a few pixels across
  canvas.labels.clear();
  canvas.leaders = 0;
  RedrawBoard(v);
  // At their own places they would stand on one another: some are moved aside.
  EXPECT_GE(canvas.leaders, 1u);

  std::vector<std::string> printed;
  for (const auto& l : canvas.labels) printed.push_back(l.text);
  EXPECT_EQ(printed, (std::vector<std::string>{"R8.2", "R9.2", "R8", "17"}));
  for (size_t i = 0; i < canvas.labels.size(); ++i)
    for (size_t j = i + 1; j < canvas.labels.size(); ++j) {
      const auto& a = canvas.labels[i];
      const auto& b = canvas.labels[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << a.text << " over " << b.text;
    }
}

}  // namespace
}  // namespace orvane::test
