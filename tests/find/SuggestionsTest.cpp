// Suggestions of the find fields: natural order, the name lists, and what each kind of
// field suggests for what it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FindRig.h"
#include "find/BoardNames.h"
#include "find/FindText.h"
#include "find/NameIndex.h"
#include "find/NaturalOrder.h"

namespace orvane::test {
namespace {

using Names = std::vector<std::string>;

// Digits compare as numbers of any length: the last pair has 20 and 21 digits, more than 64 bits
// hold. Leading zeros matter only between equal values, so R7 < R07 < R8.
TEST(NaturalOrderTest, NumbersByValueLettersWithoutRegardToCase) {
  struct Case {
    const char* a;
    const char* b;
  };
  // Each a comes strictly before its b.
  for (const Case& c : std::vector<Case>{{"U2", "U10"},
                                         {"U9", "u10"},
                                         {"R1", "R1A"},
                                         {"R1A", "R2"},
                                         {"C", "C1"},
                                         {"", "A"},
                                         {"a", "B"},
                                         {"R7", "R07"},
                                         {"R07", "R8"},
                                         {"U1.2", "U1.10"},
                                         {"U", "u"},  // equal but for case: by bytes
                                         {"99999999999999999999", "100000000000000000000"}}) {
    // Both directions are checked, since an order that called two names equal would pass the
    // second check alone.
    EXPECT_TRUE(NaturalLess(c.a, c.b)) << c.a << " < " << c.b;
    EXPECT_FALSE(NaturalLess(c.b, c.a)) << c.b << " < " << c.a;
  }
  // A name must not come before itself; std::sort requires this of its comparison.
  EXPECT_FALSE(NaturalLess("U10", "U10"));
  EXPECT_EQ(NaturalCompareFolded("U10", "U10"), 0);
  // Only the sign of the result counts. 2 is less than 10 even though "010" starts with a zero.
  EXPECT_LT(NaturalCompareFolded("N2", "N010"), 0);

  Names names{"U10", "u2", "U1", "R100", "R20", "GND", "U2A", "U02"};
  std::sort(names.begin(), names.end(), NaturalLess);
  // u2, U02 and U2A all hold the number 2. U02 comes before U2A because the zero decides only when
  // the rest of the two names is equal; otherwise the shorter "2" would put U2A first.
  EXPECT_EQ(names, (Names{"GND", "R20", "R100", "U1", "u2", "U02", "U2A", "U10"}));
}

// One search and its result: shown is the expected list in order, and more is the number of
// matches that the limit kept out of it.
struct MatchCase {
  const char* name;
  std::string typed;
  Names shown;
  size_t more;
};

TEST(NameIndexTest, BeginningsFirstThenTheRestInNaturalOrder) {
  const NameIndex index(Names{"U10", "U2", "U1", "AU1", "R1", "u3", "BU12", "U1", "", "C7"});
  EXPECT_EQ(index.Size(), 8u) << "the duplicate and the empty name are dropped";
  const std::string veryLong(5000, 'U');
  const std::vector<MatchCase> cases{
      {"beginnings, then names holding it", "U1", {"U1", "U10", "AU1", "BU12"}, 0},
      {"without regard to case", "u", {"U1", "U2", "u3", "U10", "AU1", "BU12"}, 0},
      {"natural order in each group", "1", {"AU1", "BU12", "R1", "U1", "U10"}, 0},
      {"nothing matches", "X9", {}, 0},
      {"a very long text matches nothing", veryLong, {}, 0},
      {"a newline never runs across names", "U1\nU", {}, 0},
      {"the whole name", "c7", {"C7"}, 0},
  };
  for (const MatchCase& c : cases) {
    // The index holds 8 names and the limit is 12, so nothing is cut off and more has to be 0 in
    // each case.
    const MatchedNames m = index.Match(c.typed, 12);
    EXPECT_EQ(m.names, c.shown) << c.name;
    EXPECT_EQ(m.more, c.more) << c.name;
  }
}

TEST(NameIndexTest, ListsAtMostTheLimitAndCountsTheRest) {
  Names names;
  for (int i = 1; i <= 30; ++i) names.push_back("R" + std::to_string(i));
  // XR holds the text but does not begin with it, so it ranks behind all 30 R names and is only
  // counted: 30 - 12 + 1 = 19.
  names.push_back("XR");
  const NameIndex index(std::move(names));
  const MatchedNames m = index.Match("r", 12);
  EXPECT_EQ(m.names,
            (Names{"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"}));
  EXPECT_EQ(m.more, 19u) << "18 more beginnings and XR";
  // Too few beginnings to fill the list: names holding the text fill it up.
  const MatchedNames few = index.Match("3", 5);
  // No name begins with "3", so all four come from the names that hold it, and the limit of 5 is
  // not reached.
  EXPECT_EQ(few.names, (Names{"R3", "R13", "R23", "R30"}));
  EXPECT_EQ(few.more, 0u);
  EXPECT_EQ(index.Match("", 3).names, (Names{"R1", "R2", "R3"})) << "empty text begins all";
}

// What a search of every name of index gives for typed: beginnings, then the others.
MatchedNames SearchEveryName(const NameIndex& index, const std::string& typed, size_t limit) {
  Names beginning, inside;
  for (size_t i = 0; i < index.Size(); ++i) {
    const size_t at = UpperCase(index.Name(i)).find(UpperCase(typed));
    if (at == 0) beginning.push_back(index.Name(i));
    // npos is not 0 either, so names without the text have to be ruled out separately.
    if (at != 0 && at != std::string::npos) inside.push_back(index.Name(i));
  }
  MatchedNames all{beginning, 0};
  all.names.insert(all.names.end(), inside.begin(), inside.end());
  // The total is taken before the list is cut, or more would come out as 0.
  const size_t total = all.names.size();
  all.names.resize(std::min(total, limit));
  all.more = total - all.names.size();
  return all;
}

// One character is counted from tallies made with the list, and its search stops once it
// has the names to show; the counts and names are those of a search of every name.
TEST(NameIndexTest, OneCharacterFindsWhatAWholeSearchFinds) {
  const NameIndex index(Names{"GND", "N1", "N2", "N10", "AN3", "n4", "X", "NN", "1N", "é"});
  // In UTF-8 "é" is two bytes, and the loop tries each byte alone, so half a character is searched
  // for as well. Z is in none of the names.
  for (const char c : std::string("NnXx1GéZ")) {
    // Limits 1 and 2 make the search stop early while the count must still be complete; 12 is more
    // than the ten names.
    for (const size_t limit : {size_t{1}, size_t{2}, size_t{12}}) {
      const std::string typed(1, c);
      const MatchedNames m = index.Match(typed, limit);
      const MatchedNames all = SearchEveryName(index, typed, limit);
      EXPECT_EQ(m.names, all.names) << typed << " limit " << limit;
      EXPECT_EQ(m.more, all.more) << typed << " limit " << limit;
    }
  }
}

// A long list looks texts of two characters or more up by their rarest pair of
// characters; it finds what a search of every name finds.
TEST(NameIndexTest, ALongListFindsWhatAWholeSearchFinds) {
  Names names;
  for (int i = 1; i <= 3000; ++i) names.push_back("N" + std::to_string(i));
  // The numbers are multiples of 7 and the letter's case alternates, r7, R14, r21, so the lookup
  // has to ignore case.
  for (int i = 1; i <= 2000; ++i) names.push_back((i % 2 ? "r" : "R") + std::to_string(i * 7));
  names.insert(names.end(), {"GND", "+3V3", "VCC_IO", "N1N1"});
  const NameIndex index(names);
  // "N1N" holds the pair "1N", which only N1N1 has. "N29999" is made of pairs that all occur in
  // the list, yet no name holds it, so a pair that matches is not enough by itself.
  for (const std::string typed :
       {"n1", "N1N", "12", "r7", "99", "00", "3V", "_I", "GND", "N1N1", "XY", "7.", "N29999"}) {
    const MatchedNames m = index.Match(typed, 12);
    const MatchedNames all = SearchEveryName(index, typed, 12);
    EXPECT_EQ(m.names, all.names) << typed;
    EXPECT_EQ(m.more, all.more) << typed;
  }
}

// Parts U1, U2, U10 and C1 on the two sides; U1 has pins 1, 2, 10 and 14 (pin 10 on both
// sides), nails 1, 2, 12 and T5, nets GND, N1 and VCC.
class BoardNamesTest : public testing::Test {
 protected:
  BoardNamesTest() {
    Board b;
    b.TopParts = {Box(0, 0, 1, 1), Box(0, 0, 1, 1, "U10"), Box(0, 0, 0, 0, "")};
    b.BottomParts = {Box(0, 0, 1, 1, "U2"), Box(0, 0, 1, 1, "C1"), Box(0, 0, 1, 1)};
    b.TopPins = {Pin(0, 0, "U1", "VSS", "GND", 7, 14, 1), Pin(0, 0, "U1", "", "N1", 7, 1, 1),
                 Pin(0, 0, "U1", "", "VCC", 7, 10, 1), Pin(0, 0, "U10", "", "", 7, 1, 1)};
    b.BottomPins = {Pin(0, 0, "U1", "", "GND", 7, 2, 1), Pin(0, 0, "U1", "", "VCC", 7, 10, 1),
                    Pin(0, 0, "C1", "", "", 7, 1, 1), Pin(0, 0, "U2", "", "", 7, 3, 1)};
    b.TopNails = {Nail(0, 0, "12", "GND", "", ""), Nail(0, 0, "1", "", "", ""),
                  Nail(0, 0, "T5", "", "", "")};
    b.BottomNails = {Nail(0, 0, "2", "N1", "", "")};
    names_ = BoardNames(b);
  }

  Names Shown(NameList list, const std::string& text) const {
    Names shown;
    for (const Suggestion& s : names_.Suggest(list, text).items) shown.push_back(s.shown);
    return shown;
  }

  BoardNames names_;
};

TEST_F(BoardNamesTest, EachKindOfFieldSuggestsItsNames) {
  struct Case {
    NameList list;
    std::string typed;
    Names shown;
  };
  const std::vector<Case> cases{
      {NameList::PartsAndPins, "u", {"U1", "U2", "U10"}},
      {NameList::PartsAndPins, "1", {"C1", "U1", "U10"}},
      {NameList::PartsAndPins, "U1.", {"U1.1", "U1.2", "U1.10", "U1.14", "U1.VSS"}},
      // The part as the board spells it; pins by number and by name.
      {NameList::PartsAndPins, "u1.1", {"U1.1", "U1.10", "U1.14"}},
      {NameList::PartsAndPins, "u1.v", {"U1.VSS"}},
      {NameList::PartsAndPins, "u1.s", {"U1.VSS"}},
      {NameList::PartsAndPins, "U1.4", {"U1.14"}},
      {NameList::PartsAndPins, "U1.1.", {"U1.1.1", "U1.1.2", "U1.1.10", "U1.1.14", "U1.1.VSS"}},
      {NameList::PartsAndPins, "U9.", {}},
      {NameList::PartsAndPins, "", {}},
      {NameList::PartsAndPins, "U1.1 ", {}},
      {NameList::PartsAndPins, "U1.1 c", {"C1"}},
      {NameList::PartsAndPins, std::string(3000, '7'), {}},
      {NameList::Nails, "1", {"1", "12"}},
      {NameList::Nails, " t ", {"T5"}},
      {NameList::Nails, "", {}},
      {NameList::Nets, "n", {"N1", "GND"}},
      {NameList::Nets, "c", {"VCC"}},
      {NameList::Nets, "x", {}},
      {NameList::None, "U1", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(c.list, c.typed), c.shown) << static_cast<int>(c.list) << " " << c.typed;
}

TEST_F(BoardNamesTest, TakingASuggestionKeepsTheRestOfTheField) {
  const FieldSuggestions pins = names_.Suggest(NameList::PartsAndPins, "U10.1 u1.1");
  ASSERT_EQ(pins.items.size(), 3u);
  EXPECT_EQ(pins.items[1].shown, "U1.10");
  EXPECT_EQ(pins.items[1].fieldText, "U10.1 U1.10");
  const FieldSuggestions parts = names_.Suggest(NameList::PartsAndPins, "U10.1 u");
  EXPECT_EQ(parts.items.front().fieldText, "U10.1 U1");
  EXPECT_EQ(names_.Suggest(NameList::Nets, " gn").items.front().fieldText, "GND");
}

}  // namespace
}  // namespace orvane::test
