/*
 * Runs the board queries on small tables built in memory and checks the columns, rows and source
 * row numbers they yield, or the message they fail with. Make builds the tables, Pins and kLayout
 * hold the data that several cases share, and one parameterised test walks through the list of
 * cases. The last test covers the text side: printing and parsing numbers and folding case.
 */
#include "model/BoardQueries.h"

#include <gtest/gtest.h>

#include "model/ValueText.h"

namespace orvane {
namespace {

// Stays above kLayout, which copies it: objects at namespace scope in one file are initialised in
// the order of their definitions.
const Value N = Null{};
Value T(const char* s) {
  return Value(std::string(s));
}

// Each column is declared Double even where the rows hold text or null, so the results expected
// here follow from the stored values and not from the declared type.
Table Make(std::string name, std::vector<std::string> columns,
           std::vector<std::vector<Value>> rows) {
  Table t{std::move(name), {}, std::move(rows)};
  for (auto& c : columns) t.columns.push_back({std::move(c), ColumnType::Double});
  return t;
}

// Pins in the file's own spelling of names, with mixed case in the data.
Tables Pins() {
  // The rows are picked by layer and by side mark. Layers 1, 0 and the text " 1 " make rows 1, 2
  // and 6 top pins; 0, "2" and 2 make rows 2, 3 and 5 bottom pins; the null layer of row 4 is in
  // neither. Grouped as top parts, u1 and U1 become one part under the first spelling, with X from
  // 1 to 5 and the negated Y from -2 to 4, while the null part keeps a group of its own.
  return {Make("PIN", {"x", "y", "Part", "LAYER", "TB"},
               {{1.0, 2.0, T("u1"), 1.0, T("(t)")},
                {5.0, -4.0, T("U1"), 0.0, T("(T)")},
                {3.0, N, T("R1"), T("2"), T("(B)")},
                {N, 7.0, N, N, T("(T)")},
                {9.0, 1.0, T("C1"), 2.0, N},
                {2.0, 3.0, T("a1"), T(" 1 "), T("(T)")}})};
}

struct Case {
  const char* name;
  Tables tables;
  std::string_view query;
  std::vector<std::string> columns;
  std::vector<std::vector<Value>> rows;
};

class BoardQueryCase : public testing::TestWithParam<Case> {};

// The result holds pointers to rows, and comparing those would compare addresses, so the values
// are copied out first.
std::vector<std::vector<Value>> Rows(const QueryResult& r) {
  std::vector<std::vector<Value>> rows;
  for (const auto* row : r.rows) rows.push_back(*row);
  return rows;
}

TEST_P(BoardQueryCase, YieldsTheRowsOfTheDatabase) {
  const Case& c = GetParam();
  auto r = RunBoardQuery(c.tables, c.query);
  // Has to stop the test here, because the lines below dereference the result.
  ASSERT_TRUE(r.ok()) << r.error().message;
  EXPECT_EQ(r->columns, c.columns);
  EXPECT_EQ(Rows(*r), c.rows);
  // The two lists run in parallel, also for the extents and the grouped parts, whose rows are
  // computed and not taken from the table.
  EXPECT_EQ(r->tableRows.size(), r->rows.size());
}

// A null drops out of its own column only: row 2 has no X but still gives its Y. The extents are
// therefore X from -3 to 1 and, with 2 and -8 negated, Y from -2 to 8. The text "0.5" must come
// through the outline query as text.
const Table kLayout =
    Make("Layout", {"X", "Y", "r"}, {{1.0, 2.0, 0.0}, {N, -8.0, 0.0}, {-3.0, N, T("0.5")}});

// clang-format off: a case a few lines, its columns and rows together
INSTANTIATE_TEST_SUITE_P(
    Queries, BoardQueryCase,
    testing::Values(Case{"ExtentsSkipNullAndNegateY",
                         {kLayout},
                         kExtentsQuery,
                         {"Xmax", "Xmin", "Ymax", "Ymin"},
                         {{1.0, -3.0, 8.0, -2.0}}},
                    Case{"ExtentsOfNoRowsAreNull",
                         {Make("layout", {"x", "y"}, {})},
                         kExtentsQuery,
                         {"Xmax", "Xmin", "Ymax", "Ymin"},
                         {{N, N, N, N}}},
                    Case{"OutlineIsEveryRowInStoredOrder",
                         {kLayout},
                         kOutlineQuery,
                         {"X", "Y", "r"},
                         kLayout.rows},
                    Case{"TopPinsByLayerNumberOrNumericText",
                         Pins(),
                         kTopPinsQuery,
                         {"x", "y", "Part", "LAYER", "TB"},
                         {Pins()[0].rows[0], Pins()[0].rows[1], Pins()[0].rows[5]}},
                    Case{"BottomPinsTakeLayerZeroToo",
                         Pins(),
                         kBottomPinsQuery,
                         {"x", "y", "Part", "LAYER", "TB"},
                         {Pins()[0].rows[1], Pins()[0].rows[2], Pins()[0].rows[4]}},
                    Case{"PartsGroupIgnoringCaseNullFirstSortedByKey",
                         Pins(),
                         kTopPartsQuery,
                         {"name", "X1", "X2", "Y1", "Y2"},
                         {{N, N, N, -7.0, -7.0},
                          {T("a1"), 2.0, 2.0, -3.0, -3.0},
                          {T("u1"), 1.0, 5.0, -2.0, 4.0}}},
                    Case{"BottomPartsSkipNullTb",
                         Pins(),
                         kBottomPartsQuery,
                         {"name", "X1", "X2", "Y1", "Y2"},
                         {{T("R1"), 3.0, 3.0, N, N}}},
                    Case{"NailsByTbIgnoringCase",
                         {Make("nail", {"X", "tb"},
                               {{1.0, T("(b)")}, {2.0, T("(T)")}, {3.0, T("(B)")}})},
                         kBottomNailsQuery,
                         {"X", "tb"},
                         {{1.0, T("(b)")}, {3.0, T("(B)")}}},
                    Case{"NumberTbComparesAsText",
                         {Make("Nail", {"X", "tb"}, {{1.0, 5.0}, {2.0, T("(T)")}})},
                         kTopNailsQuery,
                         {"X", "tb"},
                         {{2.0, T("(T)")}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(BoardQuery, TableRowsNumberTheSourceRowsFromOne) {
  auto r = RunBoardQuery(Pins(), kBottomPinsQuery);
  ASSERT_TRUE(r.ok());
  // The matching rows have the indices 1, 2 and 4 in Pins, and the numbers count from one.
  EXPECT_EQ(r->tableRows, (std::vector<size_t>{2, 3, 5}));
  // The lookup ignores case, as the table spells it LAYER, and its index counts from zero.
  EXPECT_EQ(r->Column("layer"), 3u);
  EXPECT_EQ(r->Column("Net"), std::nullopt);
}

TEST(BoardQuery, FailuresNameTableColumnAndRow) {
  // A missing column is an error even when the table has no rows, and the message then uses the
  // query's spelling. A bad value is reported with the file's spelling of the column, as in Layer,
  // and with a row number from one: "1,5" stands in the second row.
  const struct {
    Tables tables;
    std::string_view query;
    std::string message;
  } cases[] = {
      {{}, kOutlineQuery, "the file has no table layout"},
      {{Make("pin", {"X", "Y", "tb"}, {})}, kTopPinsQuery, "table pin has no column layer"},
      {{Make("pin", {"X", "Y", "layer"}, {})}, kTopPartsQuery, "table pin has no column tb"},
      {{Make("pin", {"X", "Y", "Layer"}, {{1.0, 2.0, T("top")}})},
       kTopPinsQuery,
       "table pin, column Layer, row 1: \"top\" is not a number"},
      {{Make("layout", {"x", "y"}, {{1.0, 2.0}, {T("1,5"), 2.0}})},
       kExtentsQuery,
       "table layout, column x, row 2: \"1,5\" is not a number"},
  };
  for (const auto& c : cases) {
    auto r = RunBoardQuery(c.tables, c.query);
    ASSERT_FALSE(r.ok()) << c.message;
    EXPECT_EQ(r.error().message, c.message);
  }
}

TEST(ValueText, NumbersReadAndPrintWithoutLocale) {
  // Numbers print with at most 15 significant digits, so the last value is rounded from ...4567 to
  // ...46. The exponent form starts at 1e15 upwards and is in use at 1e-5, while 1e14 and 0.0001
  // are still written out. Negative zero loses its sign.
  const std::pair<double, const char*> printed[] = {{0.0, "0"},
                                                    {-0.0, "0"},
                                                    {1.5, "1.5"},
                                                    {-12.0, "-12"},
                                                    {0.1, "0.1"},
                                                    {1.0 / 3, "0.333333333333333"},
                                                    {1e15, "1E+15"},
                                                    {1e14, "100000000000000"},
                                                    {1e-5, "1E-05"},
                                                    {0.0001, "0.0001"},
                                                    {12345678901234567.0, "1.23456789012346E+16"}};
  for (const auto& [value, text] : printed) EXPECT_EQ(NumberText(value), text) << text;

  EXPECT_EQ(ParseNumber(" 12.5 "), 12.5);
  EXPECT_EQ(ParseNumber("+3"), 3.0);
  EXPECT_EQ(ParseNumber("-1e3"), -1000.0);
  EXPECT_EQ(ParseNumber(".5"), 0.5);
  // The whole text has to be a number: a decimal comma, a trailing letter, hexadecimal, a doubled
  // or detached sign and the names of infinity and NaN are refused, although C's strtod would take
  // some of them.
  for (const char* bad : {"", " ", "1,5", "12a", "inf", "nan", "0x10", "+-1", "- 1"})
    EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad;

  EXPECT_EQ(TextOf(N), "");
  EXPECT_EQ(TextOf(2.0), "2");
  // Folding reaches beyond ASCII: the bytes C3 84 become C3 A4. C3 97 stays, so adding 0x20 to
  // each second byte of that range would be wrong.
  EXPECT_EQ(FoldCase("AbC-\xC3\x84\xC3\x97"), "abc-\xC3\xA4\xC3\x97");
}

}  // namespace
}  // namespace orvane
