// Column types the writer does not store, read by our reader: a written file's column
// descriptors are retyped over the same stored bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "JetTestValues.h"
#include "jet/JetTables.h"

namespace orvane::test {
namespace {

constexpr size_t kFirstColumn = 4 * 4096 + 63;  // pin's definition page, first descriptor
constexpr size_t kDescriptorSize = 25;

void Retype(std::string& file, size_t column, uint8_t type, uint16_t length) {
  const size_t at = kFirstColumn + column * kDescriptorSize;
  file[at] = static_cast<char>(type);
  file[at + 23] = static_cast<char>(length & 0xFF);
  file[at + 24] = static_cast<char>(length >> 8);
}

TEST(JetColumnTypes, ByteBooleanMoneySingleAndDateTimeReadAsNumbers) {
  const double kMoneyBits = 2.5;  // its bits, read as Money, are a count of ten-thousandths
  int64_t money;
  std::memcpy(&money, &kMoneyBits, sizeof money);
  Table pin{"pin",
            {{"byte", ColumnType::Long},
             {"flag", ColumnType::Long},
             {"money", ColumnType::Double},
             {"single", ColumnType::Long},
             {"when", ColumnType::Double},
             {"blob", ColumnType::Text},
             {"kept", ColumnType::Long}},
            {}};
  pin.rows.push_back(
      {200.0, 7.0, kMoneyBits, 1069547520.0 /* 1.5f */, 45292.25, std::string("x"), 1.0});
  pin.rows.push_back({Null{}, Null{}, Null{}, Null{}, Null{}, Null{}, Null{}});
  TempDir dir;
  const std::string path = WriteBoard(dir, {pin});
  std::string file = FileBytes(path);
  Retype(file, 0, 0x02, 1);                       // Byte
  Retype(file, 1, 0x01, 1);                       // Boolean: its value is its bit in the null mask
  file[kFirstColumn + kDescriptorSize + 21] = 0;  // at offset 0, as Access records it
  file[kFirstColumn + kDescriptorSize + 22] = 0;
  Retype(file, 2, 0x05, 8);  // Money
  Retype(file, 3, 0x06, 4);  // Single
  Retype(file, 4, 0x08, 8);  // DateTime
  Retype(file, 5, 0x0B, 0);  // OLE: left out
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

  auto read = ReadJetTables(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  Table want{"pin",
             {{"byte", ColumnType::Byte},
              {"flag", ColumnType::Boolean},
              {"money", ColumnType::Money},
              {"single", ColumnType::Single},
              {"when", ColumnType::DateTime},
              {"kept", ColumnType::Long}},
             {}};
  want.rows.push_back({200.0, -1.0, static_cast<double>(money) / 10000.0, 1.5, 45292.25, 1.0});
  want.rows.push_back({Null{}, 0.0, Null{}, Null{}, Null{}, Null{}});
  ExpectSameTables({want}, *read);
}

}  // namespace
}  // namespace orvane::test
