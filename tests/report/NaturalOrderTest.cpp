#include "report/NaturalOrder.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(NaturalOrderTest, OrdersAsPeopleRead) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"U2", "U10", -1},     {"U10", "U2", 1},
      {"u2", "U10", -1},     {"R1", "U1", -1},
      {"U1", "U1", 0},       {"u1", "U1", 1},
      {"U01", "U1", -1},     {"U1", "U1A", -1},
      {"", "A", -1},         {"A9", "A10B", -1},
      {"C1.2", "C1.10", -1}, {"Ü1", "U1", 1},
      {"ü1", "Ü2", -1},      {"99999999999999999999", "100000000000000000000", -1},
  };
  for (const Case& c : cases) {
    const int got = NaturalCompare(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
  }
}

}  // namespace
}  // namespace orvane
