// The work list's terms resolved on a real board: nails before pins before parts before
// nets, without regard to case, unknown terms, separators and non-ASCII names.

#include "report/WorkList.h"

#include <gtest/gtest.h>

#include <memory>

#include "LoadedBoard.h"

namespace orvane::test {
namespace {

TEST(WorkListSplitTest, TermsAreSeparatedByBlanksCommasSemicolonsAndLines) {
  EXPECT_EQ(SplitTerms("7, r7;U1.2\n\tXYZ  ;;\r\nlast"),
            (std::vector<std::string>{"7", "r7", "U1.2", "XYZ", "last"}));
  EXPECT_TRUE(SplitTerms(" ,; \n").empty());
  EXPECT_EQ(SplitTerms("Ü1;ä"), (std::vector<std::string>{"Ü1", "ä"}));
}

class WorkListTest : public ::testing::Test {
 protected:
  LoadedBoard loaded{{{10, 10, 1, "1", "U1", 1, "GND", "(T)"},
                      {20, 10, 2, "1", "U1", 1, "7", "(T)"},
                      {30, 10, 1, "1", "R7", 1, "R7", "(T)"},
                      {40, 10, 5, "A1", "BGA1", 1, "GND", "(T)"},
                      {50, 10, 1, "1", "J1.A", 0, "GND", "(T)"},
                      {60, 30, 1, "1", "Widerstand_Ü1", 2, "ÄNET", "(B)"}},
                     {{10, 12, "7", "Signal", "A1", "GND", "(T)"},
                      {60, 32, "n1", "Signal", "C3", "ÄNET", "(B)"},
                      {70, 32, "N1", "Signal", "C4", "7", "(B)"}}};
  BoardIndex index{loaded.board()};
  TermResolver resolver{loaded.board(), index};
};

TEST_F(WorkListTest, EachTermIsTakenAsTheFirstKindItNames) {
  struct Case {
    const char* term;
    std::vector<TermKind> kinds;
    size_t nails, pins, boxes;  // as taken
  };
  using K = TermKind;
  const Case cases[] = {
      {"7", {K::Nail, K::Net}, 1, 0, 0},   // a nail and a net of one name
      {"r7", {K::Part, K::Net}, 0, 0, 1},  // a part and a net
      {"U1.2", {K::Pin}, 0, 1, 0},
      {"u1.2", {K::Pin}, 0, 1, 0},
      {"BGA1.5", {K::Pin}, 0, 1, 0},   // by number
      {"bga1.a1", {K::Pin}, 0, 1, 0},  // by name
      {"U1.1", {K::Pin}, 0, 1, 0},     // pin 1 by number, not the pin named 1 (U1.2)
      {"J1.A.1", {K::Pin}, 0, 2, 0},   // a part with a dot; layer 0: both records
      {"J1.A", {K::Part}, 0, 0, 1},
      {"U1.9", {}, 0, 0, 0},
      {"U1.", {}, 0, 0, 0},
      {"n1", {K::Nail}, 2, 0, 0},  // a nail name used twice marks both
      {"widerstand_ü1", {K::Part}, 0, 0, 1},
      {"änet", {K::Net}, 1, 1, 0},
      {"gnd", {K::Net}, 1, 4, 0},  // J1.A.1 on both sides
      {"XYZ", {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    const WorkTerm w = resolver.Resolve(c.term);
    EXPECT_EQ(w.kinds, c.kinds);
    EXPECT_EQ(w.kind, c.kinds.empty() ? K::NotFound : c.kinds.front());
    const TermItems items = resolver.ItemsOf(c.term, w.kind);
    EXPECT_EQ(w.items, items.Count());
    EXPECT_EQ(items.nails.size(), c.nails);
    EXPECT_EQ(items.pins.size(), c.pins);
    EXPECT_EQ(items.boxes.size(), c.boxes);
  }
}

TEST_F(WorkListTest, ATermTakenAsAnotherKindNamesItsItems) {
  const TermItems net = resolver.ItemsOf("7", TermKind::Net);
  EXPECT_EQ(resolver.Resolve("7").items, 1u);  // as a nail
  EXPECT_EQ(net.net, *index.FindNet("7"));
  EXPECT_EQ(net.pins.size(), 1u);   // U1.2
  EXPECT_EQ(net.nails.size(), 1u);  // N1
  EXPECT_TRUE(resolver.ItemsOf("7", TermKind::Part).Empty());
  EXPECT_STREQ(TermKindText(TermKind::NotFound), "not found");
}

// A change of the text resolves only the run of terms that differs; the others keep the
// kind the user took them as.
TEST_F(WorkListTest, AChangedTextResolvesOnlyTheTermsThatDiffer) {
  std::vector<WorkTerm> terms;
  ApplyChange(terms, ChangeOfTerms(terms, "7 r7 XYZ gnd", &resolver));
  ASSERT_EQ(terms.size(), 4u);
  terms[0].kind = TermKind::Net;  // taken as the net it also names
  struct Case {
    const char* text;
    size_t kept, removed, keptAtEnd, inserted;
    std::vector<std::string> terms;
  };
  const Case cases[] = {
      {"7 r7 XYZ gnd", 4, 0, 0, 0, {"7", "r7", "XYZ", "gnd"}},
      {"7 r7 XY gnd", 2, 1, 1, 1, {"7", "r7", "XY", "gnd"}},  // one term typed over
      {"7 r7 XYZ, U1.2 gnd", 3, 0, 1, 1, {"7", "r7", "XYZ", "U1.2", "gnd"}},
      {"7 gnd", 1, 2, 1, 0, {"7", "gnd"}},
      {"", 0, 4, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<WorkTerm> changed = terms;
    TermsChange change = ChangeOfTerms(changed, c.text, &resolver);
    EXPECT_EQ(change.kept, c.kept);
    EXPECT_EQ(change.removed, c.removed);
    EXPECT_EQ(change.keptAtEnd, c.keptAtEnd);
    EXPECT_EQ(change.inserted.size(), c.inserted);
    ApplyChange(changed, std::move(change));
    std::vector<std::string> texts;
    for (const WorkTerm& w : changed) texts.push_back(w.term);
    EXPECT_EQ(texts, c.terms);
    if (!changed.empty()) {
      EXPECT_EQ(changed[0].kind, TermKind::Net);
    }
  }
  const std::atomic<bool> cancel{true};
  EXPECT_TRUE(ChangeOfTerms({}, "7 r7", &resolver, &cancel).cancelled);
}

// A resolver keeps what it needs: the board and index may go once it is made.
TEST(WorkListResolver, OutlivesTheBoardItWasMadeOn) {
  std::unique_ptr<TermResolver> resolver;
  {
    LoadedBoard loaded{{{10, 10, 17, "VSS", "U1", 1, "GND", "(T)"}}, {}};
    BoardIndex index{loaded.board()};
    resolver = std::make_unique<TermResolver>(loaded.board(), index);
  }
  EXPECT_EQ(resolver->Resolve("u1.vss").kinds, std::vector<TermKind>{TermKind::Pin});
  EXPECT_EQ(resolver->ItemsOf("GND", TermKind::Net).pins.size(), 1u);
  EXPECT_EQ(TermColourEntry(TermKind::Nail), 3u);
  EXPECT_EQ(TermColourEntry(TermKind::Net), 0u);
}

}  // namespace
}  // namespace orvane::test
