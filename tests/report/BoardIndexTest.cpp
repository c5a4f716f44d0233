// The nets and parts of a real board, grouped as the board queries group them.

#include "report/BoardIndex.h"

#include <gtest/gtest.h>

#include "LoadedBoard.h"
#include "model/ValueText.h"

namespace orvane::test {
namespace {

std::vector<std::string> PinNames(const Board& b, std::span<const ItemRef> pins) {
  std::vector<std::string> names;
  for (ItemRef p : pins) {
    const PinRecord& pin = (p.top ? b.TopPins : b.BottomPins)[p.index];
    // The suffix tells which side's array the reference was resolved in, so a layer-0 pin listed
    // from the wrong side shows up.
    names.push_back(pin.Part + "." + pin.Name + (p.top ? " T" : " B"));
  }
  return names;
}

std::vector<std::string> NailNames(const Board& b, std::span<const ItemRef> nails) {
  std::vector<std::string> names;
  for (ItemRef n : nails) names.push_back((n.top ? b.TopNails : b.BottomNails)[n.index].Nail);
  return names;
}

class BoardIndexTest : public ::testing::Test {
 protected:
  // J1 is on layer 0, so its pin is held in both TopPins and BottomPins. GND and R1 are spelled in
  // two cases, R1's second pin has no net, and NOPIN is known from a nail alone.
  LoadedBoard loaded{{{10, 10, 1, "1", "U1", 1, "GND", "(T)"},
                      {20, 10, 2, "2", "U1", 1, "Clk", "(T)"},
                      {60, 30, 1, "1", "r1", 2, "gnd", "(B)"},
                      {70, 30, 2, "2", "R1", 2, "", "(B)"},
                      {90, 40, 1, "1", "J1", 0, "GND", "(T)"}},
                     {{70, 33, "4", "Signal", "D4", "Gnd", "(B)"},
                      {10, 12, "1", "Signal", "A1", "CLK", "(T)"},
                      {30, 12, "9", "Signal", "A9", "NOPIN", "(T)"}}};
  // b and index are built from loaded and have to be declared after it, since members are
  // initialised in order of declaration.
  const Board& b = loaded.board();
  BoardIndex index{b};
};

TEST_F(BoardIndexTest, NetsDifferingInCaseAreOneSpelledAsTheirFirstRecord) {
  std::vector<std::string> names;
  for (const NetGroup& n : index.Nets()) names.emplace_back(n.name);
  EXPECT_EQ(names, (std::vector<std::string>{"GND", "Clk", "", "NOPIN"}));
  const uint32_t gnd = *index.FindNet("gNd");
  EXPECT_EQ(index.FindNet("CLK"), index.FindNet("clk"));
  EXPECT_FALSE(index.FindNet("VCC"));
  const NetGroup& net = index.Nets()[gnd];
  EXPECT_EQ(net.topPins, 2u);     // U1.1 and J1.1
  EXPECT_EQ(net.bottomPins, 2u);  // R1.1 and J1.1 again
  // The two sides add up to 4, but J1.1 is in both, so the net has 3 pins.
  EXPECT_EQ(net.pins, 3u);
  EXPECT_EQ(net.parts, 3u);
  EXPECT_EQ(net.nails, 1u);
  EXPECT_EQ(net.sides, Sides::Both);
  EXPECT_TRUE(net.Reached());
  // Pins without a net share a group with an empty name, which can be found like the others; no
  // nail is on it here.
  EXPECT_FALSE(index.Nets()[*index.FindNet("")].Reached());
}

TEST_F(BoardIndexTest, TheMembersOfANetTopFirstALayer0PinOnce) {
  const uint32_t gnd = *index.FindNet("GND");
  EXPECT_EQ(PinNames(b, index.PinsOf(gnd)),
            (std::vector<std::string>{"U1.1 T", "J1.1 T", "r1.1 B"}));
  EXPECT_EQ(NailNames(b, index.NailsOf(gnd)), (std::vector<std::string>{"4"}));
  const uint32_t nopin = *index.FindNet("nopin");
  EXPECT_TRUE(index.PinsOf(nopin).empty());
  EXPECT_EQ(NailNames(b, index.NailsOf(nopin)), (std::vector<std::string>{"9"}));
}

TEST_F(BoardIndexTest, EveryRecordKnowsItsGroup) {
  for (uint32_t i = 0; i < b.BottomPins.size(); ++i) {
    const ItemRef ref{false, i};
    // Comparing two truth values checks both directions: a gnd pin has to land in GND, and another
    // pin must not.
    EXPECT_EQ(index.Nets()[index.NetOfPin(ref)].name == "GND",
              EqualsIgnoringCase(b.BottomPins[i].Net, "gnd"));
    EXPECT_EQ(EqualsIgnoringCase(index.Parts()[index.PartOfPin(ref)].name, b.BottomPins[i].Part),
              true);
  }
  const uint32_t r1 = *index.FindPart("R1");
  EXPECT_EQ(index.Parts()[r1].name, "r1");
  EXPECT_EQ(index.Parts()[r1].pins, 2u);
  // A pin is reached through its net: r1.1 counts because nail 4 is on GND, while R1.2 has no net.
  EXPECT_EQ(index.Parts()[r1].reachedPins, 1u);
  for (uint32_t i = 0; i < b.BottomParts.size(); ++i)
    EXPECT_EQ(index.PartOfBox({false, i}), *index.FindPart(b.BottomParts[i].Name));
  // The top side has two nails, so index 99 is past the end and has to give kNone.
  EXPECT_EQ(index.NetOfNail({true, 99}), BoardIndex::kNone);
}

// With top pins only and no nails, the other tables hold just a placeholder. Its empty net name
// must not become a group, hence one net and not two.
TEST(BoardIndexPlaceholderTest, APlaceholderBelongsToNoGroup) {
  LoadedBoard loaded({{10, 10, 1, "1", "U1", 1, "GND", "(T)"}}, {});
  BoardIndex index(loaded.board());
  EXPECT_EQ(index.Nets().size(), 1u);
  EXPECT_EQ(index.NetOfPin({false, 0}), BoardIndex::kNone);
  EXPECT_EQ(index.NetOfNail({true, 0}), BoardIndex::kNone);
  EXPECT_EQ(index.PartOfBox({false, 0}), BoardIndex::kNone);
}

}  // namespace
}  // namespace orvane::test
