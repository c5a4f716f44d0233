#include "find/FindText.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TrimSpaces, RemovesSpacesAtBothEndsOnly) {
  EXPECT_EQ(TrimSpaces("  U1.1  "), "U1.1");
  EXPECT_EQ(TrimSpaces("U1.1 U1.2"), "U1.1 U1.2");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces("\tU1 "), "\tU1");
}

TEST(UpperCase, CapitalisesAsciiAndLatinLettersOfUtf8) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"u1.1 vcc", "U1.1 VCC"},
      {"GND+3v3_[x]", "GND+3V3_[X]"},
      {"\xC3\xA0\xC3\xA9\xC3\xBE", "\xC3\x80\xC3\x89\xC3\x9E"},  // àéþ -> ÀÉÞ
      {"\xC3\xB7", "\xC3\xB7"},                                  // ÷ is no letter
      {"\xC3\x9F\xC2\xB5", "\xC3\x9F\xC2\xB5"},                  // ß and µ have no capital here
      {"\xC3\xBF", "\xC5\xB8"},                                  // ÿ -> Ÿ
      {"\xC4\x81\xC5\x82\xC5\xBE", "\xC4\x80\xC5\x81\xC5\xBD"},  // āłž -> ĀŁŽ
      {"\xC4\x80\xC5\x81", "\xC4\x80\xC5\x81"},                  // capitals stay
      {"\xC3\x80\xC3\x9E\xC3\x9F", "\xC3\x80\xC3\x9E\xC3\x9F"},  // so do À, Þ and ß
      {"\xC4\xB1", "\xC4\xB1"},                                  // dotless i stays
      {"\xD1\x8F\xE4\xB8\xAD\xEF\xBC\x9A", "\xD1\x8F\xE4\xB8\xAD\xEF\xBC\x9A"},  // я中：
      {"a\xC3", "A\xC3"},  // a cut sequence is kept
      {"\xC3(a", "\xC3(A"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCase(c.in), c.out) << c.in;
}

TEST(CleanAnswer, TrimsThenUpperCases) {
  EXPECT_EQ(CleanAnswer("  u7 "), "U7");
  EXPECT_EQ(CleanAnswer("u1.1  u1.2"), "U1.1  U1.2");
  EXPECT_EQ(CleanAnswer("    "), "");
}

}  // namespace
}  // namespace orvane
