// The pieces the CAD readers share: numbers read exactly as from_chars reads them, words
// and quotes, and lines of every ending.

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>

#include "cad/CadText.h"

namespace orvane::cad {
namespace {

TEST(ParseDecimal, ReadsEveryDecimalAsFromCharsDoes) {
  for (const char* text :
       {"0", "-0", "1", "-1.25", "0.1", ".5", "5.", "2.47", "9.52527", "-0.001", "0.0254",
        "123456789012345", "1234567890.12345", "0.000000000000001", "1234567890123456",
        "0.30000000000000004", "1e3", "-2.5E-3", "12345678901234567890"}) {
    double expected = 0;
    std::from_chars(text, text + std::strlen(text), expected);
    const auto read = ParseDecimal(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, expected) << text;  // bit for bit
  }
  EXPECT_EQ(ParseDecimal("+3"), 3.0);
  for (const char* text : {"", "+", "-", ".", "+-2", "++2", "1.2.3", "1,5", "x", "1e", "inf", "nan",
                           "1e999", " 1", "0x10"})
    EXPECT_FALSE(ParseDecimal(text)) << text;
}

TEST(SplitWords, TakesBlanksTabsAndQuotedTexts) {
  std::vector<Word> words;
  SplitWords(" PART\t\"a \\\"b\\\" c\" x", 1, words);
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].text, "PART");
  EXPECT_EQ(words[0].column, 2u);
  EXPECT_EQ(words[1].text, "a \\\"b\\\" c");
  EXPECT_EQ(words[1].column, 7u);
  EXPECT_EQ(words[2].text, "x");
}

TEST(LineReader, EndsLinesAtLfCrLfOrCr) {
  LineReader lines(
      "\xEF\xBB\xBF"
      "a\r\nb\rc\n\nd");
  std::vector<std::string> read;
  while (auto line = lines.Next()) read.emplace_back(*line);
  EXPECT_EQ(read, (std::vector<std::string>{"a", "b", "c", "", "d"}));
  EXPECT_EQ(lines.Number(), 5u);
}

}  // namespace
}  // namespace orvane::cad
