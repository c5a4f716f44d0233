#include "JetTestValues.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "jet/JetTables.h"

namespace orvane::test {

bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<double>(&a)) {
    const double y = std::get<double>(b);
    return std::memcmp(x, &y, sizeof y) == 0;
  }
  return a == b;
}

namespace {
std::string Show(const Value& v) {
  if (IsNull(v)) return "NULL";
  if (const auto* d = std::get_if<double>(&v)) {
    std::ostringstream out;
    out.precision(17);
    out << *d;
    return out.str();
  }
  return "\"" + std::get<std::string>(v) + "\"";
}
}  // namespace

void ExpectSameTables(const Tables& expected, const Tables& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t t = 0; t < expected.size(); ++t) {
    const Table& want = expected[t];
    const Table& got = actual[t];
    EXPECT_EQ(want.name, got.name);
    ASSERT_EQ(want.columns.size(), got.columns.size()) << want.name;
    for (size_t c = 0; c < want.columns.size(); ++c) {
      EXPECT_EQ(want.columns[c].name, got.columns[c].name);
      EXPECT_EQ(want.columns[c].type, got.columns[c].type) << want.columns[c].name;
    }
    ASSERT_EQ(want.rows.size(), got.rows.size()) << want.name;
    for (size_t r = 0; r < want.rows.size(); ++r)
      for (size_t c = 0; c < want.columns.size(); ++c)
        ASSERT_TRUE(SameValue(want.rows[r][c], got.rows[r][c]))
            << want.name << " row " << r + 1 << " column " << want.columns[c].name << ": wrote "
            << Show(want.rows[r][c]) << ", read " << Show(got.rows[r][c]);
  }
}

Tables WriteAndRead(const TempDir& dir, const Tables& tables) {
  const std::string path = WriteBoard(dir, tables);
  auto read = ReadJetTables(path);
  if (!read) {
    ADD_FAILURE() << "reading " << path << ": " << read.error().message;
    return {};
  }
  return *read;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Tables ManyPinsBoard(int pins) {
  std::vector<PinRow> rows;
  rows.reserve(static_cast<size_t>(pins));
  for (int i = 0; i < pins; ++i)
    rows.push_back({i * 0.5, -i * 0.25, double(i % 32768), std::to_string(i % 64),
                    "U" + std::to_string(i / 64), double(i % 3), "NET" + std::to_string(i % 997),
                    i % 2 ? "(T)" : "(B)"});
  return {LayoutTable({{0, 0}, {10, 0}, {10, 10}}), PinTable(rows),
          NailTable({{1, 2, "1", "Signal", "A1", "GND", "(T)"}})};
}

}  // namespace orvane::test
