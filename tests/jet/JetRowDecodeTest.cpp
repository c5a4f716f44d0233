// The reader's own decoding of stored rows, on rows laid out by hand: the Jet 4 offset
// table, the Jet 3 one with its jump table for rows past 256 bytes, NULL and empty texts,
// Booleans in the null mask, and rows whose own layout is damaged.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "jet/JetRowDecode.h"

namespace orvane::jet {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

struct Decoded {
  Status status = Status::Ok();
  std::vector<Value> values;
};

Decoded Decode(int version, const StoredLayout& layout, const std::string& row) {
  const JetFileInfo file{version, version == 0 ? 2048u : 4096u, 2};
  const JetImage image(std::string_view(), file);
  RowDecoder decoder(image, "t", layout);
  Decoded out;
  out.status = decoder.Decode(row, 1, out.values);
  return out;
}

// A Long, two texts and a Boolean, the texts variable-length.
StoredLayout Jet4Layout() {
  return {{{"A", ColumnType::Long, 0, 0, 0, 4, true},
           {"B", ColumnType::Text, 1, 0, 0, 0, false},
           {"C", ColumnType::Text, 2, 1, 0, 0, false},
           {"D", ColumnType::Boolean, 3, 0, 0, 0, true}},
          true};
}

// 42, "ab" (UCS-2), an empty C and a true D; the null mask last.
std::string Jet4Row(int mask) {
  return Bytes({4, 0, 42, 0, 0, 0, 'a', 0, 'b', 0,  // count, A, B
                10, 0, 10, 0, 6, 0, 2, 0, mask});   // end of data, C, B, 2 columns, mask
}

TEST(JetRowDecode, Jet4RowsGiveEachValueByItsOffsets) {
  Decoded d = Decode(1, Jet4Layout(), Jet4Row(0x0F));
  ASSERT_TRUE(d.status.ok()) << d.status.error().message;
  EXPECT_EQ(d.values, (std::vector<Value>{42.0, std::string("ab"), std::string(), -1.0}));
  // Mask bits cleared: A and C NULL, D false; the empty text told apart from NULL.
  d = Decode(1, Jet4Layout(), Jet4Row(0x02));
  ASSERT_TRUE(d.status.ok()) << d.status.error().message;
  EXPECT_EQ(d.values, (std::vector<Value>{Null{}, std::string("ab"), Null{}, 0.0}));
}

TEST(JetRowDecode, ARowWhoseOwnLayoutIsDamagedIsAnError) {
  std::string offsetsDescend = Jet4Row(0x0F);
  offsetsDescend[14] = 11;  // B after C
  std::string countTooHigh = Jet4Row(0x0F);
  countTooHigh[16] = 9;  // nine variable columns in a row of 19 bytes
  std::string fixedPastEnd = Jet4Row(0x0F);
  StoredLayout wideA = Jet4Layout();
  wideA.columns[0].size = 12;  // A reaches past the variable data's start
  for (const auto& [layout, row] :
       {std::pair{Jet4Layout(), offsetsDescend}, std::pair{Jet4Layout(), countTooHigh},
        std::pair{wideA, fixedPastEnd}, std::pair{Jet4Layout(), std::string(1, '\x04')}}) {
    const Decoded d = Decode(1, layout, row);
    ASSERT_FALSE(d.status.ok());
    EXPECT_EQ(d.status.error().message, "table t, row 1, column A: the row is damaged");
  }
}

// What the definition says of its rows holds each row to it: no more columns or variable
// columns than it has slots for, fixed values within the fixed area, whole characters.
TEST(JetRowDecode, ARowBeyondWhatItsDefinitionAllowsIsAnError) {
  StoredLayout slots = Jet4Layout();
  slots.columnSlots = 3;  // the row counts 4 columns
  StoredLayout variableSlots = Jet4Layout();
  variableSlots.variableSlots = 1;  // the row counts 2 variable columns
  StoredLayout intoTexts = Jet4Layout();
  intoTexts.columns[0].size = 6;  // A runs on into B's bytes
  const std::string damaged = "table t, row 1, column A: the row is damaged";
  std::string shifted = Jet4Row(0x0F);
  shifted[14] = 7;  // C starts one byte early: B ends in half a character
  const std::vector<std::tuple<StoredLayout, std::string, std::string>> cases = {
      {slots, Jet4Row(0x0F), damaged},
      {variableSlots, Jet4Row(0x0F), damaged},
      {intoTexts, Jet4Row(0x0F), damaged},
      {Jet4Layout(), shifted,
       "table t, row 1, column B: the text is damaged (it ends in half a character)"},
  };
  for (const auto& [layout, row, says] : cases) {
    const Decoded d = Decode(1, layout, row);
    ASSERT_FALSE(d.status.ok()) << says;
    EXPECT_EQ(d.status.error().message, says);
  }
}

TEST(JetRowDecode, Jet3RowsPast256BytesFindTheirOffsetsThroughTheJumpTable) {
  const StoredLayout layout{
      {{"X", ColumnType::Text, 0, 0, 0, 0, false}, {"Y", ColumnType::Text, 1, 1, 0, 0, false}},
      true};
  // X at 1 (300 bytes), Y at 301, the end at 303: stored as their low bytes, the jump
  // table naming Y as the first column past 256.
  std::string row = Bytes({2}) + std::string(300, 'a') + "bc";
  row += Bytes({303 - 256, 301 - 256, 1, 1, 2, 0x03});
  Decoded d = Decode(0, layout, row);
  ASSERT_TRUE(d.status.ok()) << d.status.error().message;
  EXPECT_EQ(d.values, (std::vector<Value>{std::string(300, 'a'), std::string("bc")}));
  // A short row needs no jump table.
  d = Decode(0, layout, Bytes({2, 0xE9, 'z', 3, 2, 1, 2, 0x03}));
  ASSERT_TRUE(d.status.ok()) << d.status.error().message;
  EXPECT_EQ(d.values, (std::vector<Value>{std::string("\xC3\xA9"), std::string("z")}));
}

TEST(JetRowDecode, ColumnsAddedAfterARowWasStoredAreNull) {
  // The row holds only A: the table gained B, C and D since.
  const Decoded d = Decode(1, Jet4Layout(), Bytes({1, 0, 7, 0, 0, 0, 6, 0, 0, 0, 0x01}));
  ASSERT_TRUE(d.status.ok()) << d.status.error().message;
  EXPECT_EQ(d.values, (std::vector<Value>{7.0, Null{}, Null{}, 0.0}));
}

}  // namespace
}  // namespace orvane::jet
