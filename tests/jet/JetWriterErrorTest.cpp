// What the Jet writer refuses, and that a refusal leaves no file behind.

#include <gtest/gtest.h>

#include <filesystem>

#include "jetwriter/JetWriter.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

struct BadCase {
  const char* what;
  Tables tables;
  const char* message;  // a part of the error's text
};

Table OneValue(ColumnType type, Value value) {
  return Table{"pin", {{"Net", type}}, {{std::move(value)}}};
}

std::vector<BadCase> BadCases() {
  std::string wide;
  for (int i = 0; i < 255; ++i) wide += "中";
  Table tooWide{"pin", {}, {{}}};
  for (int c = 0; c < 9; ++c) {
    tooWide.columns.push_back({"t" + std::to_string(c), ColumnType::Text});
    tooWide.rows[0].push_back(wide);
  }
  return {
      {"text of 256 characters",
       {OneValue(ColumnType::Text, std::string(256, 'x'))},
       "table pin, row 1, column Net: the text is 256 characters long"},
      {"a number in a text column", {OneValue(ColumnType::Text, 1.0)}, "a number in a text column"},
      {"a text in a number column",
       {OneValue(ColumnType::Double, std::string("1"))},
       "a text in a number column"},
      {"a fractional Long", {OneValue(ColumnType::Long, 1.5)}, "whole numbers"},
      {"a Long out of range", {OneValue(ColumnType::Long, 2147483648.0)}, "whole numbers"},
      {"an Integer out of range", {OneValue(ColumnType::Integer, -32769.0)}, "whole numbers"},
      {"text that is not UTF-8", {OneValue(ColumnType::Text, std::string("\xC3("))}, "UTF-8"},
      {"a surrogate in UTF-8", {OneValue(ColumnType::Text, std::string("\xED\xA0\x80"))}, "UTF-8"},
      {"a character past U+10FFFF",
       {OneValue(ColumnType::Text, std::string("\xF4\x90\x80\x80"))},
       "UTF-8"},
      {"an overlong four-byte form",
       {OneValue(ColumnType::Text, std::string("\xF0\x8F\xBF\xBF"))},
       "UTF-8"},
      {"a lead byte past F4",
       {OneValue(ColumnType::Text, std::string("\xF5\x80\x80\x80"))},
       "UTF-8"},
      {"a leading U+FEFF with a character of low byte 0",
       {OneValue(ColumnType::Text, std::string("\uFEFFa\u4E00"))},
       "table pin, row 1, column Net: a text that begins with U+FEFF cannot hold a character"},
      {"a leading U+FEFF and 253 more characters",
       {OneValue(ColumnType::Text, "\uFEFF" + std::string(253, 'x'))},
       "a text that begins with U+FEFF is stored in at most 253 characters"},
      {"a column type the writer lacks",
       {OneValue(ColumnType::Memo, std::string("m"))},
       "only Double, Long, Integer, Yes/No and Text"},
      {"a row too long for a page", {tooWide}, "too long for a Jet page"},
      {"two tables of one name",
       {OneValue(ColumnType::Text, Null{}), Table{"PIN", {{"Net", ColumnType::Text}}, {}}},
       "two tables are named PIN"},
      {"a table named as the catalog",
       {Table{"msysobjects", {{"a", ColumnType::Long}}, {}}},
       "MSysObjects"},
      {"a row of the wrong width",
       {Table{"pin", {{"a", ColumnType::Long}}, {{1.0, 2.0}}}},
       "has 2 values for 1 columns"},
      {"two columns of one name",
       {Table{"pin", {{"a", ColumnType::Long}, {"A", ColumnType::Long}}, {}}},
       "two columns"},
      {"a name longer than Jet allows",
       {Table{std::string(65, 'n'), {{"a", ColumnType::Long}}, {}}},
       "longer than 64"},
  };
}

TEST(JetWriterErrors, EachBadInputIsAClearErrorAndWritesNoFile) {
  TempDir dir;
  for (const auto& bad : BadCases()) {
    const std::string path = dir.File("bad.ovd");
    auto written = WriteJetFile(path, bad.tables);
    ASSERT_FALSE(written.ok()) << bad.what;
    EXPECT_NE(written.error().message.find(bad.message), std::string::npos)
        << bad.what << ": " << written.error().message;
    EXPECT_FALSE(std::filesystem::exists(path)) << bad.what;
  }
}

TEST(JetWriterErrors, AFolderThatCannotBeWrittenIsAnError) {
  auto written = WriteJetFile("/nonexistent/folder/board.ovd", SmallBoard());
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().message.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace orvane::test
