// Board tables from CSV text and back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Csv.h"
#include "jet/JetTestValues.h"

namespace orvane::ovdtool {
namespace {

Value T(const char* s) {
  return Value(std::string(s));
}

// The sizes are asserted before cells are indexed, so a short table ends this helper with a
// message instead of reading past its end. Rows and cells are numbered from 1 in the messages.
void ExpectRows(const Table& table, const std::vector<std::vector<Value>>& rows) {
  ASSERT_EQ(table.rows.size(), rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(table.rows[r].size(), rows[r].size()) << "row " << r + 1;
    for (size_t c = 0; c < rows[r].size(); ++c)
      EXPECT_TRUE(test::SameValue(table.rows[r][c], rows[r][c]))
          << "row " << r + 1 << " cell " << c + 1;
  }
}

TEST(Csv, HeaderTypesAndDefaults) {
  // Default types depend on the exact spelling: Pin is Long, while pin falls back to Text. A
  // suffix overrides the default, as x:text does, and the name x may stand twice in one header.
  auto table = TableFromCsv(
      "x,y,r,X,Y,Pin,Layer,Name,pin,a:double,b:long,c:integer,d:text,x:text\n", "t.csv", "pin");
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(table->name, "pin");
  const ColumnType D = ColumnType::Double, L = ColumnType::Long, I = ColumnType::Integer,
                   S = ColumnType::Text;
  const std::vector<std::pair<const char*, ColumnType>> want{
      {"x", D},    {"y", D},   {"r", D}, {"X", D}, {"Y", D}, {"Pin", L}, {"Layer", L},
      {"Name", S}, {"pin", S}, {"a", D}, {"b", L}, {"c", I}, {"d", S},   {"x", S}};
  ASSERT_EQ(table->columns.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(table->columns[i].name, want[i].first);
    EXPECT_EQ(table->columns[i].type, want[i].second) << want[i].first;
  }
  // A header alone is a valid table without rows, not an error.
  EXPECT_TRUE(table->rows.empty());
}

TEST(Csv, CellsQuotingNullAndEmptyText) {
  // Mixes CR LF with LF, starts with a byte order mark and ends without a line break. Were the
  // mark kept in the first name, that column would no longer be X and would lose its Double
  // default. The integer cells touch the ends of their ranges: 32767, -32768 and 2147483647.
  auto table = TableFromCsv(
      "\xEF\xBB\xBFX,Pin,c:integer,Name\r\n"
      "0.1,-7,32767,plain\r\n"
      ",,,\n"                                   // unquoted empty cells: NULL
      "1e300,+5,-32768,\"\"\n"                  // "" is an empty text
      "\"-2.5\",\"3\",0,\"a, \"\"b\"\"\nc\"\n"  // quotes around numbers, a quoted line break
      "5e-324,2147483647,1,é€中",
      "t.csv", "pin");
  ASSERT_TRUE(table.ok()) << table.error().message;
  // Numbers are held as doubles whatever the column's type, hence -7.0 in a Long column.
  ExpectRows(*table, {{0.1, -7.0, 32767.0, T("plain")},
                      {Null{}, Null{}, Null{}, Null{}},
                      {1e300, 5.0, -32768.0, T("")},
                      {-2.5, 3.0, 0.0, T("a, \"b\"\nc")},
                      {5e-324, 2147483647.0, 1.0, T("é€中")}});
}

TEST(Csv, AnEmptyLineIsARowOfOneNullCell) {
  // In a table of one column an empty line is the way a NULL row is written, so skipping it would
  // lose a row. The final line break ends the last row and does not start a third.
  auto table = TableFromCsv("Name\n\n\"\"\n", "t.csv", "pin");
  ASSERT_TRUE(table.ok()) << table.error().message;
  ExpectRows(*table, {{Null{}}, {T("")}});
}

// The message is a part of the expected error, not the whole of it.
struct BadCsv {
  const char* text;
  const char* message;
};

TEST(Csv, ErrorsNameTheFileLineAndColumn) {
  const BadCsv cases[] = {
      {"", "t.csv is empty"},
      {"a:float\n", "t.csv, line 1, column 1: unknown column type \"float\""},
      {"a,:long\n", "t.csv, line 1, column 2: the column has no name"},
      {"X,Name\n1,a\n2\n", "t.csv, line 3: 1 cells, but the header names 2 columns"},
      {"X,Name\n1,a\n1x,b\n", "t.csv, line 3, column X: \"1x\" is not a number"},
      {"X\n\"\"\n", "t.csv, line 2, column X: \"\" is not a number"},
      {"X\n \n", "t.csv, line 2, column X: \" \" is not a number"},
      {"Pin\n1.5\n", "t.csv, line 2, column Pin: \"1.5\" is not a whole number"},
      {"Pin\n2147483648\n", "line 2, column Pin: \"2147483648\" is not a whole number"},
      {"c:integer\n32768\n", "column c: \"32768\" is not a whole number from -32768 to 32767"},
      {"X\n1e999\n", "\"1e999\" is not a number"},
      {"Name\n\"open\n\n", "t.csv, line 2: a quoted cell is not closed"},
      {"Name\n\"a\"b\n", "t.csv, line 2: text follows the closing quote"},
      {"Name,X\n\"a\nb\",x\n", "t.csv, line 3, column X: \"x\" is not a number"},
  };
  for (const auto& bad : cases) {
    auto table = TableFromCsv(bad.text, "t.csv", "pin");
    // error() is read below, so a table that was accepted by mistake has to stop the test here.
    ASSERT_FALSE(table.ok()) << bad.text;
    EXPECT_NE(table.error().message.find(bad.message), std::string::npos)
        << "expected \"" << bad.message << "\" in: " << table.error().message;
  }
}

TEST(Csv, TextReadsBackToTheSameColumnsAndValues) {
  Table table{"pin",
              {{"X", ColumnType::Double},
               {"Pin", ColumnType::Long},
               {"s", ColumnType::Integer},
               {"Net", ColumnType::Text},
               {"odd, \"name\"", ColumnType::Text}},
              {}};
  // Values that a short print would change: with six digits, 1/3 and 123456789012 would come back
  // as other numbers.
  const double doubles[] = {0.1,    -2.5,           1e300,
                            5e-324, -0.0,           1.0 / 3.0,
                            1e22,   123456789012.0, std::numeric_limits<double>::max()};
  // The empty text in the last column must be written as a pair of quotes, since an unquoted empty
  // cell reads back as NULL.
  for (double d : doubles) table.rows.push_back({d, 1e6, -32768.0, T("a"), T("")});
  table.rows.push_back({Null{}, Null{}, Null{}, Null{}, T("\"")});
  // The CR LF inside the cell belongs to the value and must survive, although the same two
  // characters outside quotes end a row.
  table.rows.push_back({0.0, -2147483648.0, 0.0, T("a,b\r\nc"), T("é€中")});
  const std::string text = CsvText(table);
  // The type suffix goes inside the quotes, because name and type form one CSV cell. The
  // comparison also shows that the header ends in a bare LF, as a CR would be left in the
  // substring.
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "X:double,Pin:long,s:integer,Net:text,\"odd, \"\"name\"\":text\"");
  auto back = TableFromCsv(text, "t.csv", "pin");
  ASSERT_TRUE(back.ok()) << back.error().message;
  ASSERT_EQ(back->columns.size(), table.columns.size());
  for (size_t c = 0; c < table.columns.size(); ++c) {
    EXPECT_EQ(back->columns[c].name, table.columns[c].name);
    EXPECT_EQ(back->columns[c].type, table.columns[c].type);
  }
  ExpectRows(*back, table.rows);
}

}  // namespace
}  // namespace orvane::ovdtool
