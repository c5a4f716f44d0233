// The parts, nets and nails lists of a real board: rows, cells, filter, sort and CSV.

#include "report/BoardLists.h"

#include <gtest/gtest.h>

#include <numeric>

#include "LoadedBoard.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

// Both sides, a layer-0 connector, a pin without a net, names in mixed case and numbers
// that sort naturally (U2 before U10).
class BoardListsTest : public ::testing::Test {
 protected:
  LoadedBoard loaded{{{10, 10, 1, "1", "U10", 1, "GND", "(T)"},
                      {20, 10, 2, "2", "U10", 1, "sig2", "(T)"},
                      {30, 10, 1, "1", "u2", 1, "Sig10", "(T)"},
                      {60, 30, 1, "1", "R1", 2, "gnd", "(B)"},
                      {70, 30, 2, "2", "R1", 2, "", "(B)"},
                      {90, 40, 1, "1", "J1", 0, "GND", "(T)"}},
                     {{10, 12, "N10", "Signal", "A1", "GND", "(T)"},
                      {30, 20, "n2", "Power", "B2", "SIG10", "(T)"},
                      {60, 32, "N1", "Signal", "C3", "gnd", "(B)"}}};
  const Board& b = loaded.board();
  const FileFrame& frame = loaded.viewer().view.Frame;
  BoardIndex index{b};

  static std::vector<std::string> Rows(const BoardList& list, const std::vector<uint32_t>& rows) {
    std::vector<std::string> lines;
    for (const uint32_t row : rows) {
      std::string line;
      // The bars keep an empty cell visible: the net without a name reads |0|1|0|1.
      for (size_t c = 0; c < list.Columns().size(); ++c) line += (c ? "|" : "") + list.Text(row, c);
      lines.push_back(line);
    }
    return lines;
  }
  // Row numbers from 0 to RowCount() - 1, the unfiltered and unsorted rows that the filter and
  // sort tests start from.
  static std::vector<uint32_t> All(const BoardList& list) {
    std::vector<uint32_t> rows(list.RowCount());
    std::iota(rows.begin(), rows.end(), 0u);
    return rows;
  }
};

TEST_F(BoardListsTest, EachListHasItsRowsInTheBoardsOrder) {
  using V = std::vector<std::string>;
  const BoardList parts(ListKind::Parts, b, index, frame), nets(ListKind::Nets, b, index, frame),
      nails(ListKind::Nails, b, index, frame);
  EXPECT_EQ(Rows(parts, All(parts)),
            (V{"J1|top|1|1|89.991538|39.991538|90.008462|40.008462",
               "U10|top|2|1|9.991538|9.991538|20.008462|10.008462",
               "u2|top|1|1|29.991538|9.991538|30.008462|10.008462",
               "R1|bottom|2|1|59.991538|29.991538|70.008462|30.008462"}));  // as grouped
  EXPECT_EQ(Rows(nets, All(nets)),
            (V{"GND|2|2|2|3", "sig2|1|0|0|1", "Sig10|1|0|1|1", "(no net)|0|1|0|1"}));
  EXPECT_EQ(Rows(nails, All(nails)),
            (V{"N10|top|GND|Signal|A1|10|12", "n2|top|SIG10|Power|B2|30|20",
               "N1|bottom|gnd|Signal|C3|60|32"}));
}

// Positions are the file's whatever the view did since the list was made, and the window's
// titles name the unit.
TEST_F(BoardListsTest, PositionsFollowTheViewBackToTheFilesUnits) {
  BoardList parts(ListKind::Parts, b, index, frame), nails(ListKind::Nails, b, index, frame);
  Viewer& v = loaded.viewer();
  ZoomAt(v, 3.3f, 1000, 700);
  TurnBoard(v);
  EXPECT_EQ(nails.Text(2, 5) + "," + nails.Text(2, 6), "60,32");
  EXPECT_EQ(nails.Number(0, 6), 12);
  EXPECT_EQ(parts.Text(1, 4) + "," + parts.Text(1, 6), "9.991538,20.008462");  // left, right
  EXPECT_EQ(nails.Title(5), "X");
  nails.NameUnit(v.view.Unit);
  v.view.Unit = LengthUnit::Mm;
  EXPECT_EQ(nails.Title(5), "X (mm)");
  EXPECT_EQ(nails.Title(0), "Nail");
  std::vector<uint32_t> rows{0, 1, 2};
  SortRows(nails, rows, 6, true);  // by Y, the highest first
  EXPECT_EQ(rows, (std::vector<uint32_t>{2, 1, 0}));
}

TEST_F(BoardListsTest, RowsAndRecordsFindEachOther) {
  const BoardList parts(ListKind::Parts, b, index, frame), nets(ListKind::Nets, b, index, frame),
      nails(ListKind::Nails, b, index, frame);
  EXPECT_EQ(parts.Item(3), (ItemRef{false, 0}));
  EXPECT_EQ(parts.RowOfItem({false, 0}), 3u);
  EXPECT_FALSE(parts.RowOfItem({false, 1}));
  EXPECT_EQ(nails.RowOfItem({false, 0}), 2u);
  EXPECT_EQ(nails.Net(2), *index.FindNet("GND"));
  EXPECT_EQ(nets.RowOfNet(*index.FindNet("sig10")), 2u);
  EXPECT_EQ(parts.Net(0), BoardIndex::kNone);
}

TEST_F(BoardListsTest, FilterKeepsNamesHoldingTheTextWhateverItsCase) {
  const BoardList parts(ListKind::Parts, b, index, frame), nets(ListKind::Nets, b, index, frame);
  EXPECT_EQ(FilterRows(parts, All(parts), "U"), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(FilterRows(parts, All(parts), "10"), (std::vector<uint32_t>{1}));
  EXPECT_EQ(FilterRows(nets, All(nets), "sIg"), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(FilterRows(nets, All(nets), "").size(), 4u);
  EXPECT_TRUE(FilterRows(nets, All(nets), "nothing").empty());
  EXPECT_EQ(FilterRows(nets, std::vector<uint32_t>{2, 1}, "sig"), (std::vector<uint32_t>{2, 1}));
}

// Nails: N10 GND Signal A1, n2 SIG10 Power B2, N1 gnd Signal C3. The side is not searched.
TEST_F(BoardListsTest, NailsAreFilteredByNameNetTypeAndGrid) {
  const BoardList nails(ListKind::Nails, b, index, frame);
  const struct {
    const char* text;
    std::vector<uint32_t> rows;
  } cases[] = {
      {"n1", {0, 2}},      // names
      {"Gnd", {0, 2}},     // nets
      {"sig10", {1}},      // a net that no name holds
      {"power", {1}},      // types
      {"signal", {0, 2}},  // types
      {"c3", {2}},         // grids
      {"ottom", {}},       // "bottom" is the side, not searched
      {"top", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterRows(nails, All(nails), c.text), c.rows) << c.text;
  // Parts and nets are found by their names only: "top" is only a side of theirs.
  const BoardList parts(ListKind::Parts, b, index, frame);
  EXPECT_TRUE(FilterRows(parts, All(parts), "top").empty());
}

TEST_F(BoardListsTest, SortsNamesNaturallyAndNumbersByValue) {
  const BoardList parts(ListKind::Parts, b, index, frame), nails(ListKind::Nails, b, index, frame);
  std::vector<uint32_t> rows = All(parts);
  SortRows(parts, rows, 0, false);
  EXPECT_EQ(rows, (std::vector<uint32_t>{0, 3, 2, 1}));  // J1 R1 u2 U10
  SortRows(parts, rows, 0, true);
  EXPECT_EQ(rows, (std::vector<uint32_t>{1, 2, 3, 0}));
  SortRows(parts, rows, 2, true);
  EXPECT_EQ(rows, (std::vector<uint32_t>{1, 3, 0, 2}));  // 2 pins before 1, ties in order
  rows = All(nails);
  SortRows(nails, rows, 0, false);
  EXPECT_EQ(rows, (std::vector<uint32_t>{2, 1, 0}));  // N1 n2 N10
}

TEST(BoardListsCountTest, GroupsThousands) {
  EXPECT_EQ(GroupedCount(0), "0");
  EXPECT_EQ(GroupedCount(999), "999");
  EXPECT_EQ(GroupedCount(12408), "12,408");
  EXPECT_EQ(GroupedCount(1234567), "1,234,567");
  EXPECT_EQ(CountOfText(342, 12408), "342 of 12,408");
}

TEST_F(BoardListsTest, CsvHoldsTheRowsGiven) {
  const BoardList nets(ListKind::Nets, b, index, frame);
  EXPECT_EQ(ListCsv(nets, std::vector<uint32_t>{2, 3}),
            "Net,Top pins,Bottom pins,Nails,Parts\nSig10,1,0,1,1\n\"\",0,1,0,1\n");
}

}  // namespace
}  // namespace orvane::test
