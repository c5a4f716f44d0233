// The IPC-D-356 reader: every record kind it takes, the units, the access sides and the
// mask, the potential access, and the faults it names.

#include <gtest/gtest.h>

#include "cad/CadFile.h"
#include "support/CadFiles.h"

namespace orvane {
namespace {

CadBoard Read(const std::string& text) {
  Result<CadBoard> board = ReadCadBytes(text, "b.ipc");
  if (!board) ADD_FAILURE() << board.error().message;
  return board ? std::move(*board) : CadBoard{};
}

std::string ErrorOf(const std::string& text) {
  Result<CadBoard> board = ReadCadBytes(text, "b.ipc");
  return board ? "read" : board.error().message;
}

std::string Changed(const std::string& from, const std::string& to) {
  std::string text = test::SmallIpc356();
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(Ipc356, PadsOfPartsArePinsOnTheirAccessSide) {
  const CadBoard b = Read(test::SmallIpc356());
  EXPECT_EQ(b.format, CadFormat::Ipc356);
  struct Case {
    const char *part, *name, *net;
    double x, y;
    CadSide side;
  };
  const Case cases[] = {
      {"U1", "1", "GND", 1, 1, CadSide::Both},
      {"U1", "2", "A_VERY_LONG_NET_NAME_INDEED", 1, 1.1, CadSide::Both},  // the alias
      {"R1", "1", "GND", 2.5, 1.5, CadSide::Top},
      {"R1", "2", "A_VERY_LONG_NET_NAME_INDEED", 2.56, 1.5, CadSide::Bottom},  // highest layer
      {"J1", "1", "", 0.5, 0.5, CadSide::Top},                                 // N/C
  };
  ASSERT_EQ(b.pins.size(), std::size(cases));  // neither the via nor the tooling hole
  for (size_t i = 0; i < b.pins.size(); ++i) {
    const CadPin& p = b.pins[i];
    const Case& c = cases[i];
    EXPECT_EQ(p.part, c.part);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.net, c.net);
    EXPECT_DOUBLE_EQ(p.x, c.x);
    EXPECT_DOUBLE_EQ(p.y, c.y);
    EXPECT_EQ(p.side, c.side) << c.part << "." << c.name;
    EXPECT_TRUE(p.partOnTop);
  }
}

TEST(Ipc356, TestRecordsOnANetAreNailsOnTheSideAProbeReaches) {
  const CadBoard b = Read(test::SmallIpc356());
  struct Case {
    const char *net, *type;
    bool top;
  };
  const Case cases[] = {
      {"GND", "Through", false},                          // open: the bottom
      {"A_VERY_LONG_NET_NAME_INDEED", "Through", false},  // masked on both: the bottom
      {"GND", "Surface", true},
      {"A_VERY_LONG_NET_NAME_INDEED", "Surface", false},
      {"MASKED", "Via", false},
  };
  ASSERT_EQ(b.nails.size(), std::size(cases));
  for (size_t i = 0; i < b.nails.size(); ++i) {
    EXPECT_EQ(b.nails[i].name, std::to_string(i + 1));
    EXPECT_EQ(b.nails[i].net, cases[i].net);
    EXPECT_EQ(b.nails[i].type, cases[i].type);
    EXPECT_EQ(b.nails[i].top, cases[i].top) << i;
  }
  const CadBoard topOpen = Read(Changed("S0\n317NNAME1", "S2\n317NNAME1"));
  EXPECT_TRUE(topOpen.nails[0].top);  // the mask covers the bottom, not the top
}

TEST(Ipc356, PotentialAccessCountsNetsWithAnOpenPadOrVia) {
  const CadBoard b = Read(test::SmallIpc356());
  ASSERT_TRUE(b.access);
  EXPECT_EQ(b.access->nets, 3u);  // GND, the long name, MASKED; N/C is no net
  EXPECT_EQ(b.access->netsWithAccess, 1u);
  EXPECT_NEAR(b.access->Percent(), 100.0 / 3, 1e-12);
  const CadBoard open = Read(Changed("R000 S3\n367", "R000 S0\n367"));
  EXPECT_EQ(open.access->netsWithAccess, 2u);  // the via's mask taken off
}

TEST(Ipc356, TheUnitsSayTheStepOfTheCoordinates) {
  struct Case {
    const char* units;
    Units base;
    double x;  // of U1.1, written 10000
  };
  for (const Case& c : {Case{"CUST 0", Units::Inch, 1}, Case{"CUST 2", Units::Inch, 1},
                        Case{"CUST 1", Units::Millimetre, 10}, Case{"SI", Units::Millimetre, 10}}) {
    const CadBoard b = Read(test::SmallIpc356(c.units));
    EXPECT_EQ(b.unit.base, c.base) << c.units;
    EXPECT_DOUBLE_EQ(b.pins[0].x, c.x) << c.units;
  }
  std::string noUnits = test::SmallIpc356();
  noUnits.erase(noUnits.find("P  UNITS"), std::string("P  UNITS CUST 0\n").size());
  EXPECT_EQ(Read(noUnits).unit.base, Units::Inch);
}

TEST(Ipc356, TheBoardEdgeAndItsContinuationsAreTheOutline) {
  const CadBoard b = Read(test::SmallIpc356());
  ASSERT_EQ(b.outline.size(), 5u);
  EXPECT_DOUBLE_EQ(b.outline[1].x, 4);
  EXPECT_DOUBLE_EQ(b.outline[2].y, 3);
  EXPECT_DOUBLE_EQ(b.outline[4].x, 0);
  std::string noEdge = test::SmallIpc356();
  noEdge.erase(noEdge.find("389"), noEdge.find("999") - noEdge.find("389"));
  EXPECT_TRUE(Read(noEdge).outline.empty());
}

// Aliases given as comments or named without NNAME, the mask right after the rotation, a via with
// its dash and no pin, no rotation, a quote in a parameter, short lines.
TEST(Ipc356, TakesTheFormsWritersUse) {
  const std::string text =
      "C  written by hand\nP  JOB   FORMS\nP  TITLE \"5\" board\nP  UNITS CUST 0\n"
      "C  NNAMEm0001 UNNAMED_7_CAP_I328_N2\n"
      "327m0001            R903  -2          A01X-007060Y+023000X0220Y0240     S1\n"
      "317GND              VIA   -    MD0080PA00X+008000Y-056500X0160Y0160R090S3\n"
      "327/LEFT            J1    -1          A01X+001969Y-001969X0394Y0394R000S2\n"
      "P  NNAMEM0001 /Power/ground_return\n"
      "327M0001            J1    -2          A01X+001969Y-001000X0394Y0394R000S2\n"
      "999\n";
  const CadBoard b = Read(text);
  ASSERT_EQ(b.pins.size(), 3u);
  EXPECT_EQ(b.pins[2].net, "/Power/ground_return");  // the alias without its NNAME
  EXPECT_EQ(b.pins[0].net, "UNNAMED_7_CAP_I328_N2");
  EXPECT_EQ(b.pins[0].part, "R903");
  EXPECT_DOUBLE_EQ(b.pins[0].x, -0.706);
  EXPECT_EQ(b.pins[1].net, "/LEFT");
  ASSERT_EQ(b.nails.size(), 4u);
  EXPECT_EQ(b.nails[1].type, "Via");
  EXPECT_DOUBLE_EQ(b.nails[1].y, -5.65);
  ASSERT_TRUE(b.access);
  EXPECT_EQ(b.access->nets, 4u);
  EXPECT_EQ(b.access->netsWithAccess, 2u);  // R903.2 is under the top mask, the via both
}

TEST(Ipc356, EachFaultNamesItsLineAndColumn) {
  struct Case {
    std::string text;
    const char* error;
  };
  for (const Case& c : {
           Case{Changed("999\n", ""), "b.ipc:17:1: the file ends without its 999 record"},
           Case{Changed("UNITS CUST 0", "UNITS CUST 7"), "b.ipc:4:10: unknown UNITS"},
           Case{Changed("PA00X+010000Y+010000", "PA00X+010000#+010000"),
                "b.ipc:8:50: unexpected character '#'"},
           Case{Changed("PA00X+010000Y+010000", "PA00X+010000Y+"),
                "b.ipc:8:52: the field Y has a sign but no digits"},
           Case{Changed("PA00X+010000Y+010000X0600Y0600R000 S0", "PA00"),
                "b.ipc:8:42: the test record has no X coordinate"},
           Case{Changed("P  CODE  00", "P  CODE  00\nHello"),
                "b.ipc:4:1: a record begins with C, P"},
           Case{"P  JOB X\n999\n", "b.ipc:2:1: the file holds no test records"},
       }) {
    const std::string error = ErrorOf(c.text);
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
  }
}

}  // namespace
}  // namespace orvane
