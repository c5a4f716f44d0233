// Decoding stored Jet values from their bytes.

#include <gtest/gtest.h>

#include <vector>

#include "jet/JetDecode.h"

namespace orvane::jet {
namespace {

std::string Jet4(const std::vector<uint8_t>& bytes) {
  return TextFromJet4(bytes.data(), bytes.size());
}

TEST(JetDecode, Jet4TextInBothForms) {
  EXPECT_EQ(Jet4({'a', 0, 'b', 0}), "ab");
  EXPECT_EQ(Jet4({0xAC, 0x20, 0x2D, 0x4E}), "€中");
  EXPECT_EQ(Jet4({0x3D, 0xD8, 0x00, 0xDE}), "😀");  // a surrogate pair
  EXPECT_EQ(Jet4({0x3D, 0xD8, 'a', 0}),
            "\xEF\xBF\xBD"
            "a");                       // an unpaired one
  EXPECT_EQ(Jet4({'a', 0, 'b'}), "a");  // a trailing odd byte
  EXPECT_EQ(Jet4({0xFF, 0xFE, 'a', 0xE9, 'c'}), "aéc");
  // A 0x00 switches to two-byte characters and back.
  EXPECT_EQ(Jet4({0xFF, 0xFE, 'a', 0x00, 0xAC, 0x20, 0x00, 'b'}), "a€b");
  // An unpaired high surrogate before a switch back to one-byte characters.
  EXPECT_EQ(Jet4({0xFF, 0xFE, 0x00, 0x3D, 0xD8, 0x00, 'a'}),
            "\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(Jet4({0xFF, 0xFE}), "");
  EXPECT_EQ(Jet4({}), "");
  // The edges of UTF-8's two- and three-byte forms: U+007F, U+0080, U+07FF, U+0800, U+FFFF.
  EXPECT_EQ(Jet4({0x7F, 0, 0x80, 0, 0xFF, 0x07, 0x00, 0x08, 0xFF, 0xFF}),
            "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
  // U+1F9E0 sets bit 6 and U+10FFFF every bit of the four-byte form.
  EXPECT_EQ(Jet4({0x3E, 0xD8, 0xE0, 0xDD, 0xFF, 0xDB, 0xFF, 0xDF}),
            "\xF0\x9F\xA7\xA0\xF4\x8F\xBF\xBF");
  // Lone surrogates at the edges of their ranges, the high one also at the very end.
  EXPECT_EQ(Jet4({0x00, 0xD8, 'a', 0, 0xFF, 0xDB, 0x00, 0xDC, 0xFF, 0xDF, 0x00, 0xD8}),
            "\xEF\xBF\xBD"
            "a\xF4\x8F\xB0\x80\xEF\xBF\xBD\xEF\xBF\xBD");
  // An odd trailing byte after non-ASCII text, plain and in two-byte stretches of a
  // compressed text, is dropped and never read past.
  EXPECT_EQ(Jet4({0xE9, 0x00, 'b'}), "é");
  EXPECT_EQ(Jet4({0xFF, 0xFE, 0x00, 0xAC, 0x20, 'b'}), "€");
  EXPECT_EQ(Jet4({0xFF, 0xFE, 0xE9, 0x00, 0xAC}), "é");
}

TEST(JetDecode, Jet3TextInCodePage1252) {
  const std::vector<uint8_t> bytes{'a', 0x80, 0xE9, 0x81};
  EXPECT_EQ(TextFromCodePage1252(bytes.data(), bytes.size()), "a€é\xEF\xBF\xBD");
  // Every byte 0x80..0x9F: the five the code page leaves out become U+FFFD.
  std::vector<uint8_t> high;
  for (int b = 0x80; b < 0xA0; ++b) high.push_back(static_cast<uint8_t>(b));
  EXPECT_EQ(TextFromCodePage1252(high.data(), high.size()),
            "€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD"
            "\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ");
  const std::vector<uint8_t> edges{0x7F, 0xA0, 0xFF};
  EXPECT_EQ(TextFromCodePage1252(edges.data(), edges.size()), "\x7F\u00A0ÿ");
}

TEST(JetDecode, NumbersOfEveryFixedType) {
  const std::vector<uint8_t> minusOne(8, 0xFF);
  const uint8_t money[] = {0x10, 0x27, 0, 0, 0, 0, 0, 0};  // 10000 ten-thousandths
  const uint8_t single[] = {0x00, 0x00, 0xC0, 0x3F};       // 1.5f
  const uint8_t tenth[] = {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F};
  EXPECT_EQ(NumberFromJet(ColumnType::Byte, minusOne.data(), 1), 255.0);
  EXPECT_EQ(NumberFromJet(ColumnType::Integer, minusOne.data(), 2), -1.0);
  EXPECT_EQ(NumberFromJet(ColumnType::Long, minusOne.data(), 4), -1.0);
  EXPECT_EQ(NumberFromJet(ColumnType::Money, money, 8), 1.0);
  EXPECT_EQ(NumberFromJet(ColumnType::Single, single, 4), 1.5);
  EXPECT_EQ(NumberFromJet(ColumnType::Double, tenth, 8), 0.1);
  EXPECT_EQ(NumberFromJet(ColumnType::DateTime, tenth, 8), 0.1);
  EXPECT_EQ(NumberFromJet(ColumnType::Double, tenth, 7), std::nullopt);
  EXPECT_EQ(NumberFromJet(ColumnType::Long, tenth, 3), std::nullopt);
  EXPECT_EQ(NumberFromJet(ColumnType::Text, tenth, 8), std::nullopt);
}

}  // namespace
}  // namespace orvane::jet
