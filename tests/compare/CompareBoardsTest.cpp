// Planted changes of each kind between two real board files: every one found, and nothing
// else reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CompareRig.h"

namespace orvane {
namespace {

using test::BoardRows;
using test::NailRow;
using test::PinRow;

NailRow& NailNamed(BoardRows& b, const std::string& name) {
  return *std::find_if(b.nails.begin(), b.nails.end(),
                       [&](const NailRow& n) { return n.Nail == name; });
}
PinRow& PinOf(BoardRows& b, const std::string& part, double pin) {
  return *std::find_if(b.pins.begin(), b.pins.end(),
                       [&](const PinRow& p) { return p.Part == part && p.Pin == pin; });
}
void Erase(BoardRows& b, const std::string& part) {
  std::erase_if(b.pins, [&](const PinRow& p) { return p.Part == part; });
}

struct PlantedCase {
  const char* name;
  std::function<void(BoardRows&)> plant;
  std::vector<std::string> lines;
};

const PlantedCase kPlanted[] = {
    {"Nothing", [](BoardRows&) {}, {}},
    {"NailAdded",
     [](BoardRows& b) {
       b.nails.push_back({55.5, 25.5, "6", "Signal", "F6", "CLK", "(B)"});
     },
     {"nail 6 (bottom): added at (55.5, 25.5)"}},
    {"NailRemoved",
     [](BoardRows& b) { std::erase_if(b.nails, [](auto& n) { return n.Nail == "2"; }); },
     {"nail 2 (top): removed from (30.7, 20.1)"}},
    {"NailMoved",
     [](BoardRows& b) { NailNamed(b, "3").X = 60.5; },
     {"nail 3 (bottom): moved 0.2 by (0.2, 0) from (60.3, 32.1) to (60.5, 32.1)"}},
    {"NailMovedAtAnAngle",
     [](BoardRows& b) { NailNamed(b, "1").X = 13.1, NailNamed(b, "1").Y = 8.3; },
     {"nail 1 (top): moved 5 by (3, -4) from (10.1, 12.3) to (13.1, 8.3)"}},
    {"NailNetChanged",
     [](BoardRows& b) { NailNamed(b, "4").NetName = "GND"; },
     {"nail 4 (bottom): net \"CLK\" -> \"GND\""}},
    {"NailTypeAndGridChanged",
     [](BoardRows& b) { NailNamed(b, "1").Type = "Power", NailNamed(b, "1").Grid = "Z9"; },
     {"nail 1 (top): type \"Signal\" -> \"Power\"", "nail 1 (top): grid \"A1\" -> \"Z9\""}},
    {"NailSideChanged",
     [](BoardRows& b) { NailNamed(b, "5").tb = "(B)"; },
     {"nail 5 (top): side \"top\" -> \"bottom\""}},
    {"PinNetChanged",
     [](BoardRows& b) { PinOf(b, "U1", 3).Net = "GND"; },
     {"pin U1.3 (top): net \"CLK\" -> \"GND\""}},
    {"PinNameChanged",
     [](BoardRows& b) { PinOf(b, "U1", 2).Name = "VCC"; },
     {"pin U1.2 (top): name \"2\" -> \"VCC\""}},
    // One pin of three moved: the part stays where it was.
    {"PinMoved",
     [](BoardRows& b) { PinOf(b, "U1", 1).Y = 11.3; },
     {"pin U1.1 (top): moved 1 by (0, 1) from (10.1, 10.3) to (10.1, 11.3)"}},
    {"PinSideChanged",
     [](BoardRows& b) { PinOf(b, "J1", 1).Layer = 1; },
     {"pin J1.1 (both): side \"both\" -> \"top\"", "part J1: side \"both\" -> \"top\""}},
    {"PartMoved",
     [](BoardRows& b) { PinOf(b, "R1", 1).X = 65.3, PinOf(b, "R1", 2).X = 75.3; },
     {"pin R1.1 (bottom): moved 5 by (5, 0) from (60.3, 30.9) to (65.3, 30.9)",
      "pin R1.2 (bottom): moved 5 by (5, 0) from (70.3, 30.9) to (75.3, 30.9)",
      "part R1: moved 5 by (5, 0) from (65.3, 30.9) to (70.3, 30.9)"}},
    {"PartAdded",
     [](BoardRows& b) {
       b.pins.push_back({40, 40, 1, "1", "C9", 1, "SPARE", "(T)"});
       b.pins.push_back({45, 40, 2, "2", "C9", 1, "SPARE", "(T)"});
     },
     {"pin C9.1 (top): added at (40, 40)", "pin C9.2 (top): added at (45, 40)",
      "part C9: added at (42.5, 40)", "net SPARE: added (2 pins, 0 nails)"}},
    {"PartRemoved",
     [](BoardRows& b) { Erase(b, "R1"); },
     {"pin R1.1 (bottom): removed from (60.3, 30.9)",
      "pin R1.2 (bottom): removed from (70.3, 30.9)", "part R1: removed from (65.3, 30.9)"}},
    {"NetRemoved",
     [](BoardRows& b) { std::erase_if(b.nails, [](auto& n) { return n.Nail == "5"; }); },
     {"nail 5 (top): removed from (40.9, 44.4)", "net TP: removed (0 pins, 1 nails)"}},
    // The pins and the nail of CLK under a new name: one rename, no net changes.
    {"NetRenamed",
     [](BoardRows& b) {
       PinOf(b, "U1", 3).Net = PinOf(b, "R1", 2).Net = NailNamed(b, "4").NetName = "CLOCK";
     },
     {"net CLK: renamed CLOCK"}},
    {"PinlessNetRenamed",
     [](BoardRows& b) { NailNamed(b, "5").NetName = "TP5"; },
     {"net TP: renamed TP5"}},
    // One pin of CLK left on it: not a rename, but a new net and a pin's net changed.
    {"NetSplit",
     [](BoardRows& b) { PinOf(b, "U1", 3).Net = "CLOCK"; },
     {"pin U1.3 (top): net \"CLK\" -> \"CLOCK\"", "net CLOCK: added (1 pins, 0 nails)"}},
    // The board queries group names without regard to case.
    {"OnlyLetterCase",
     [](BoardRows& b) {
       for (PinRow& p : b.pins)
         p.Part = p.Part == "U1" ? "u1" : p.Part, p.Net = p.Net == "GND" ? "gnd" : p.Net;
       NailNamed(b, "1").NetName = "Gnd", NailNamed(b, "1").Type = "SIGNAL";
     },
     {}},
};

class Planted : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(Planted, EveryChangeFoundAndNothingElse) {
  BoardRows changed = test::RevisionA();
  GetParam().plant(changed);
  const BoardDiff diff = test::CompareRows(test::RevisionA(), changed);
  EXPECT_EQ(test::ChangeLines(diff), GetParam().lines);
  EXPECT_EQ(diff.Count(), GetParam().lines.size());
  EXPECT_FALSE(diff.shift);
  EXPECT_FALSE(diff.outlinesDiffer);
}

INSTANTIATE_TEST_SUITE_P(Compare, Planted, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Compare, ManyChangesAtOnceAreEachFound) {
  BoardRows changed = test::RevisionA();
  NailNamed(changed, "3").X = 60.5;
  NailNamed(changed, "4").NetName = "GND";
  PinOf(changed, "U1", 2).Net = PinOf(changed, "J1", 1).Net = NailNamed(changed, "2").NetName =
      "VCC";
  changed.nails.push_back({55.5, 25.5, "6", "Signal", "F6", "CLK", "(B)"});
  const BoardDiff diff = test::CompareRows(test::RevisionA(), changed);
  EXPECT_EQ(test::ChangeLines(diff),
            (std::vector<std::string>{
                "nail 6 (bottom): added at (55.5, 25.5)",
                "nail 3 (bottom): moved 0.2 by (0.2, 0) from (60.3, 32.1) to (60.5, 32.1)",
                "nail 4 (bottom): net \"CLK\" -> \"GND\"", "net +3V3: renamed VCC"}));
  EXPECT_EQ(DiffLines(diff)[0],
            "1 nails added, 1 nails moved, 1 nails changed, 1 nets renamed, 4 changes");
}

TEST(Compare, TheToleranceDecidesWhatMoved) {
  BoardRows changed = test::RevisionA();
  NailNamed(changed, "3").X = 60.5;  // 0.2 to the right
  EXPECT_EQ(test::CompareRows(test::RevisionA(), changed, {0.25}).Count(), 0u);
  const BoardDiff diff = test::CompareRows(test::RevisionA(), changed, {0.1});
  ASSERT_EQ(diff.nails.moved.size(), 1u);
  const MovedItem& m = diff.nails.moved[0];
  EXPECT_EQ(m.item.name, "3");
  EXPECT_EQ(m.item.side, Sides::Bottom);
  EXPECT_EQ(m.from, (FilePoint{60.3, 32.1}));
  EXPECT_EQ(m.to, (FilePoint{60.5, 32.1}));
  EXPECT_EQ(m.distance, 0.2);
}

// Nails of one name on one side pair by place first: removing the second leaves the first
// paired with itself.
TEST(Compare, NailNamesUsedTwicePairByPlace) {
  BoardRows a = test::RevisionA();
  a.nails.push_back({80.1, 10.1, "7", "Signal", "G7", "GND", "(T)"});
  a.nails.push_back({85.1, 10.1, "7", "Signal", "G8", "GND", "(T)"});
  BoardRows b = a;
  b.nails.erase(b.nails.end() - 2);
  EXPECT_EQ(test::ChangeLines(test::CompareRows(a, b)),
            (std::vector<std::string>{"nail 7 (top): removed from (80.1, 10.1)"}));
}

// The records of the two boards that each change names.
TEST(Compare, ChangesNameTheirRecords) {
  BoardRows changed = test::RevisionA();
  NailNamed(changed, "4").NetName = "GND";
  changed.nails.push_back({55.5, 25.5, "6", "Signal", "F6", "CLK", "(B)"});
  const BoardDiff diff = test::CompareRows(test::RevisionA(), changed);
  ASSERT_EQ(diff.nails.changed.size(), 1u);
  EXPECT_EQ(diff.nails.changed[0].item.oldRef, (ItemRef{false, 1}));  // the bottom side's 2nd
  EXPECT_EQ(diff.nails.changed[0].item.newRef, (ItemRef{false, 1}));
  ASSERT_EQ(diff.nails.added.size(), 1u);
  EXPECT_FALSE(diff.nails.added[0].item.oldRef);
  EXPECT_EQ(diff.nails.added[0].item.newRef, (ItemRef{false, 2}));
  EXPECT_EQ(diff.nails.added[0].item.net, "CLK");
}

}  // namespace
}  // namespace orvane
