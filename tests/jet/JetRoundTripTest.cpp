// Files of the Jet writer read back through our reader give every value back exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "JetTestValues.h"
#include "jet/JetTables.h"

namespace orvane::test {
namespace {

Value T(const std::string& s) {
  return Value(s);
}

Table Numbers() {
  Table t{"layout",
          {{"d", ColumnType::Double}, {"l", ColumnType::Long}, {"i", ColumnType::Integer}},
          {}};
  const double kDoubles[] = {0.1,
                             -2.5,
                             1e300,
                             5e-324,
                             -0.0,
                             0.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             1.0 / 3.0,
                             123456789.123456789};
  for (double d : kDoubles) t.rows.push_back({d, 1.0, 1.0});
  t.rows.push_back({0.0, -2147483648.0, -32768.0});
  t.rows.push_back({0.0, 2147483647.0, 32767.0});
  t.rows.push_back({0.0, 0.0, -1.0});
  t.rows.push_back({Null{}, Null{}, Null{}});
  return t;
}

TEST(JetRoundTrip, NumbersComeBackBitExactAndNullStaysNull) {
  TempDir dir;
  const Tables tables{Numbers()};
  ExpectSameTables(tables, WriteAndRead(dir, tables));
}

TEST(JetRoundTrip, TextsComeBackExactlyWithNullApartFromEmpty) {
  const std::string cases[] = {
      "",
      "a",
      "ab",
      "abc" /* the shortest compressed text */,
      "é",
      "éé",
      "ééé",
      "ÿ\x7f\x01" /* the edges of the compressed range */,
      "€",
      "中文",
      "aé€中b",
      "😀 x",
      "\u07FF\u0800\uFFFF" /* the edges of the two- and three-byte forms */,
      // Four-byte forms of every lead byte, F0 to F4.
      "\U0001F9E0\U00050000\U000A0000\U000FFFFF\U0010FFFF",
      "with, comma and \"quotes\"",
      std::string(255, 'x'),  // the longest text a column holds
      // A leading U+FEFF, whose UCS-2 bytes are the packed marker FF FE.
      "\uFEFF",
      "\uFEFFabc",
      "\uFEFF\uFEFF",
      "\uFEFF中é😁",
      "\uFEFF" + std::string(252, 'x') /* its longest */,
  };
  std::string longWide;
  for (int i = 0; i < 255; ++i) longWide += "中";
  std::string longLatin;
  for (int i = 0; i < 255; ++i) longLatin += "é";
  Table t{"Nail", {{"Name", ColumnType::Text}, {"Other", ColumnType::Text}}, {}};
  for (const auto& text : cases) t.rows.push_back({T(text), Null{}});
  t.rows.push_back({T(longWide), T("")});
  t.rows.push_back({T(longLatin), T("z")});
  t.rows.push_back({Null{}, T("")});
  TempDir dir;
  ExpectSameTables({t}, WriteAndRead(dir, {t}));
}

TEST(JetRoundTrip, ReadsTheThreeBoardTablesInTheirOrderAndSkipsOthers) {
  TempDir dir;
  Tables board = SmallBoard();
  Table other{"extra", {{"a", ColumnType::Long}}, {{1.0}}};
  // Written as Nail, extra, pin, layout: read back as layout, pin, Nail.
  const Tables written{board[2], other, board[1], board[0]};
  ExpectSameTables(board, WriteAndRead(dir, written));
}

TEST(JetRoundTrip, FindsTablesWhateverTheirCaseAndKeepsTheStoredNames) {
  TempDir dir;
  Tables board = SmallBoard();
  board[0].name = "LAYOUT";
  board[1].name = "Pin";
  board[2].name = "nail";
  ExpectSameTables(board, WriteAndRead(dir, board));
}

TEST(JetRoundTrip, AbsentTablesAreNotInTheResultAndEmptyTablesAreEmpty) {
  TempDir dir;
  Table pin = SmallBoard()[1];
  pin.rows.clear();
  ExpectSameTables({pin}, WriteAndRead(dir, {pin}));
  ExpectSameTables({}, WriteAndRead(dir, {}));
}

// The row count of a table's definition is a figure Access keeps loosely: the rows are
// those the pages hold, whatever it says.
TEST(JetRoundTrip, ARowCountOtherThanTheRowsIsNoError) {
  TempDir dir;
  const std::string path = WriteBoard(dir, SmallBoard());
  const std::string good = FileBytes(path);
  const size_t layoutRowCount = 4 * 4096 + 16;  // in the first table's definition page
  ASSERT_EQ(good[layoutRowCount], 5);
  for (const int count : {0, 1, 6, 200}) {
    std::string file = good;
    file[layoutRowCount] = static_cast<char>(count);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    auto read = ReadJetTables(path);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->at(0).rows.size(), 5u);
  }
}

TEST(JetRoundTrip, AFileThatIsNoDatabaseIsAnError) {
  auto read = ReadJetTables("/nonexistent/board.ovd");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().message, "the file cannot be opened: No such file or directory");
}

TEST(JetRoundTrip, TheSameTablesGiveTheSameFile) {
  TempDir dir;
  const auto a = WriteBoard(dir, SmallBoard(), "a.ovd");
  const auto b = WriteBoard(dir, SmallBoard(), "b.ovd");
  EXPECT_EQ(FileBytes(a), FileBytes(b));
}

}  // namespace
}  // namespace orvane::test
