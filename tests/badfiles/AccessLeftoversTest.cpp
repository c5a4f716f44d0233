// What Access leaves in a table it has edited, which a freshly written file never holds:
// deleted columns (their numbers, fixed bytes and variable slots still taken in every row)
// and a row count that is out of date. Such a board reads value for value as the board
// written without them, in process, through the reader and in the viewer's one pass.

#include <gtest/gtest.h>

#include "ReaderRig.h"
#include "commands/LoadBoard.h"
#include "jet/JetTables.h"
#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

using test::BoardText;
using test::SameTables;

// The small board with a Yes/No column and a NULL in each table, so that the null mask
// and the values it holds are seen through the gaps.
Tables BoardWithFlags() {
  Tables t = test::SmallBoard();
  for (Table& table : t) {
    table.columns.push_back({"Checked", ColumnType::Boolean});
    for (size_t r = 0; r < table.rows.size(); ++r) table.rows[r].push_back(r % 2 ? -1.0 : 0.0);
  }
  t[1].rows[1][3] = Null{};  // a pin's name
  t[2].rows[0][3] = Null{};  // a nail's type
  return t;
}

struct LeftoverCase {
  std::string name;
  WriteOptions options;
};

std::vector<LeftoverCase> Cases() {
  return {
      {"a fixed column deleted before the first", {{}, {{"pin", 0, true}}, {}}},
      {"a variable column deleted between texts", {{}, {{"pin", 4, false}}, {}}},
      {"columns deleted in every table, both kinds",
       {{},
        {{"layout", 1, true},
         {"pin", 3, false},
         {"pin", 3, true},
         {"Nail", 2, false},
         {"Nail", 7, false}},
        {}}},
      {"a deleted column after the last", {{}, {{"Nail", 8, true}, {"Nail", 8, false}}, {}}},
      {"row counts out of date", {{}, {}, {{"layout", 3}, {"pin", 40}, {"Nail", 0}}}},
      {"out of date and with deleted columns",
       {{}, {{"layout", 0, false}, {"pin", 8, true}}, {{"pin", 1}}}},
  };
}

TEST(AccessLeftovers, ReadValueForValueAsTheBoardWithout) {
  test::TempDir dir;
  const Tables board = BoardWithFlags();
  const std::string plainPath = test::WriteBoard(dir, board, "plain.ovd");
  test::ReaderRig plain;
  ASSERT_TRUE(LoadBoard(plain.v, plainPath).loaded);
  const std::string expected = BoardText(plain.v.board);
  for (const LeftoverCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("edited.ovd");
    auto written = WriteJetFile(path, board, c.options);
    ASSERT_TRUE(written) << written.error().message;

    auto inProcess = ReadJetTables(path);
    ASSERT_TRUE(inProcess) << inProcess.error().message;
    EXPECT_TRUE(SameTables(*inProcess, board));
    test::ReaderRig longWay, onePass;
    auto throughReader = ReadBoardFile(path, longWay.options);
    ASSERT_TRUE(throughReader) << throughReader.error().message;
    EXPECT_TRUE(SameTables(*throughReader, board));

    onePass.onePass = true;
    for (test::ReaderRig* rig : {&longWay, &onePass}) {
      const LoadResult result = LoadBoard(rig->v, path);
      ASSERT_TRUE(result.loaded) << result.error;
      EXPECT_TRUE(rig->shell.messages.empty());
      EXPECT_EQ(BoardText(rig->v.board), expected);
    }
  }
}

// The writer lays a deleted column out as Access does: the definition counts its slot
// but not the column, and the numbers of the columns after it keep the gap.
TEST(AccessLeftovers, TheDefinitionKeepsTheGaps) {
  test::TempDir dir;
  const std::string path = dir.File("gaps.ovd");
  Tables one{
      {"pin", {{"A", ColumnType::Long}, {"B", ColumnType::Text}}, {{1.0, std::string("x")}}}};
  WriteOptions options{{}, {{"pin", 1, true}, {"pin", 2, false}}, {{"pin", 7}}};
  auto written = WriteJetFile(path, one, options);
  ASSERT_TRUE(written) << written.error().message;
  auto tables = ListJetTables(*ReadWholeFile(path));
  ASSERT_TRUE(tables) << tables.error().message;
  ASSERT_EQ(tables->size(), 1u);
  EXPECT_EQ(tables->at(0).rows, 1u);
  EXPECT_EQ(tables->at(0).definitionRows, 7u);
  ASSERT_EQ(tables->at(0).columns.size(), 2u);
  EXPECT_EQ(tables->at(0).columns[1].name, "B");
  const std::string bytes = *ReadWholeFile(path);
  const size_t definition = written->tables.back().definitionPage * size_t{4096};
  const auto u16 = [&](size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  EXPECT_EQ(u16(definition + 41), 4);           // column slots: A, the gap, B, the gap
  EXPECT_EQ(u16(definition + 43), 2);           // variable slots: B and the deleted one
  EXPECT_EQ(u16(definition + 45), 2);           // columns
  EXPECT_EQ(u16(definition + 63 + 25 + 5), 2);  // B's own number, after the gap
  EXPECT_EQ(u16(definition + 63 + 25 + 9), 1);  // and its number without gaps
}

}  // namespace
}  // namespace orvane
