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
}

TEST(JetDecode, Jet3TextInCodePage1252) {
  const std::vector<uint8_t> bytes{'a', 0x80, 0xE9, 0x81};
  EXPECT_EQ(TextFromCodePage1252(bytes.data(), bytes.size()), "a€é\xEF\xBF\xBD");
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
