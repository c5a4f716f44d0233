// Jet 3 text in the code page its header names, the header's lock, and the exact text
// forms of the values that are not plain numbers or texts.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "jet/JetDecode.h"
#include "jet/JetExactText.h"
#include "jet/JetHeader.h"

namespace orvane::jet {
namespace {

std::string InCodePage(uint16_t codePage, const std::vector<uint8_t>& bytes) {
  return TextFromCodePage(codePage, bytes.data(), bytes.size());
}

TEST(JetTextForms, Jet3TextInTheWindowsCodePages) {
  EXPECT_EQ(InCodePage(1256, {'a', 0xC7, 0xE1, 0xDA}), "aالع");
  EXPECT_EQ(InCodePage(1251, {0xCF, 0xF0, 0xE8}), "При");
  EXPECT_EQ(InCodePage(1250, {0x8A, 0xE8}), "Šč");
  EXPECT_EQ(InCodePage(1253, {0xC1, 0xE2}), "Αβ");
  EXPECT_EQ(InCodePage(874, {0xA1, 0xDB}), "ก\uFFFD");  // 0xDB has no character there
  for (uint16_t known : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258})
    EXPECT_TRUE(KnownCodePage(known)) << known;
  for (uint16_t unknown : {0, 437, 850, 65001}) EXPECT_FALSE(KnownCodePage(unknown)) << unknown;
}

// A Jet 3 header page naming the code page, masked as every header is.
std::string Jet3Header(uint16_t codePage, const char* password) {
  std::string page(2048, '\0');
  std::memcpy(&page[0], "\x00\x01\x00\x00Standard Jet DB", 20);
  page[0x3C] = static_cast<char>(codePage & 0xFF);
  page[0x3D] = static_cast<char>(codePage >> 8);
  std::memcpy(&page[0x42], password, std::strlen(password));
  Rc4("\xC7\xDA\x39\x6B", page.data() + 0x18, 126);
  return page;
}

TEST(JetTextForms, TheHeaderNamesTheCodePageAndThePassword) {
  const JetFileInfo jet3{0, 2048, 2};
  auto header = ReadJetHeader(Jet3Header(1256, ""), jet3);
  ASSERT_TRUE(header) << header.error().message;
  EXPECT_EQ(header->codePage, 1256);
  EXPECT_EQ(header->databaseKey, 0u);
  auto locked = ReadJetHeader(Jet3Header(1252, "secret"), jet3);
  ASSERT_FALSE(locked);
  EXPECT_EQ(locked.error().message.rfind("the file is encrypted (a Jet 3 database password)", 0),
            0u);
}

std::string Exact(ColumnType type, const std::vector<uint8_t>& bytes, uint8_t scale = 0) {
  auto text = ExactText(type, scale, bytes.data(), bytes.size());
  return text ? *text : "(cut short)";
}

std::vector<uint8_t> DoubleBytes(double d) {
  std::vector<uint8_t> b(8);
  std::memcpy(b.data(), &d, 8);
  return b;
}

TEST(JetTextForms, ExactTextsOfEveryKind) {
  struct Case {
    ColumnType type;
    std::vector<uint8_t> bytes;
    uint8_t scale;
    std::string text;
  };
  const std::vector<Case> cases = {
      {ColumnType::Money, {0x10, 0x27, 0, 0, 0, 0, 0, 0}, 0, "1.0000"},
      {ColumnType::Money, {0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, "-0.0100"},
      {ColumnType::Money, {0, 0, 0, 0, 0, 0, 0, 0x80}, 0, "-922337203685477.5808"},
      {ColumnType::DateTime, DoubleBytes(0), 0, "1899-12-30 00:00:00"},
      {ColumnType::DateTime, DoubleBytes(45292.75), 0, "2024-01-01 18:00:00"},
      {ColumnType::DateTime, DoubleBytes(-1.25), 0, "1899-12-29 06:00:00"},
      {ColumnType::DateTime, DoubleBytes(1.0 + 1.5 / 86400), 0, "1899-12-31 00:00:01.500"},
      {ColumnType::DateTime, DoubleBytes(1e300), 0, "1.0000000000000001e+300"},
      {ColumnType::BigInt,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
       0,
       "9223372036854775807"},
      {ColumnType::Numeric,
       {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3A, 0x01, 0, 0},
       2,
       "-3.14"},
      {ColumnType::Numeric, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 3, "0.005"},
      {ColumnType::Guid,
       {0x78, 0x56, 0x34, 0x12, 0xBC, 0x9A, 0xF0, 0xDE, 1, 2, 3, 4, 5, 6, 7, 8},
       0,
       "{12345678-9ABC-DEF0-0102-030405060708}"},
      {ColumnType::Binary, {0x00, 0xAB, 0x7F}, 0, "00ab7f"},
      {ColumnType::Money, {1, 2, 3}, 0, "(cut short)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Exact(c.type, c.bytes, c.scale), c.text);
  std::string ext = "0000000000000738885:0000000648001234567:7";
  ext.push_back('\0');
  EXPECT_EQ(Exact(ColumnType::ExtDate, std::vector<uint8_t>(ext.begin(), ext.end())),
            "2024-01-01 18:00:00.1234567");
}

}  // namespace
}  // namespace orvane::jet
