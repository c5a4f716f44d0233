// Moved rows and damaged pages through the real reader process and LoadBoard: each file
// either loads the exact board, every row in the file's own order, or fails with one
// clear message naming the table and the page, the board shown before it left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "badfiles/BadBoards.h"
#include "badfiles/ReaderRig.h"
#include "commands/LoadBoard.h"
#include "jetwriter/JetWriter.h"
#include "model/CountText.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

using test::BoardText;
using test::ReaderRig;
using test::SameTables;
using test::Shown;

constexpr size_t kPage = 4096;

// Every record of the board, in order.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// The file at path with its bytes at `at` set to the little-endian value of `size` bytes.
void Patch(const std::string& path, size_t at, uint32_t value, int size = 4) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(at));
  for (int i = 0; i < size; ++i) f.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

size_t SlotAt(const RowPlace& r) {
  return r.page * kPage + 14 + 2 * r.slot;
}
// Where the pointer of a moved row lies.
size_t PointerAt(const std::string& file, const RowPlace& pointer) {
  return pointer.page * kPage + (U16(file, SlotAt(pointer)) & 0x1FFF);
}
uint32_t Ref(const RowPlace& r) {
  return r.page << 8 | r.slot;
}
std::string RowOf(const RowPlace& r) {
  return "row " + std::to_string(r.slot + 1) + " of page " + std::to_string(r.page);
}

struct Case {
  std::string name;
  WriteOptions options;
  // Damages the written file; gives the message its load must end with, "" for none.
  std::function<std::string(const std::string& path, const Written&)> damage;
};

const WrittenTable& TableOf(const Written& w, const std::string& name) {
  for (const auto& t : w.tables)
    if (t.name == name) return t;
  throw std::logic_error("no table " + name);
}

std::string Damaged(const std::string& what) {
  return "the file is damaged: " + what;
}

// Cases of rows moved as Access moves them: each loads the board unchanged.
std::vector<Case> MovedRowCases() {
  auto none = [](const std::string&, const Written&) { return std::string(); };
  return {
      {"a moved outline point in the middle", {{{"layout", 150, false}}}, none},
      {"moved pins on a later page",
       {{{"pin", 70, false}, {"pin", 71, false}, {"pin", 75, false}}},
       none},
      {"a moved pin whose row sits on an earlier page", {{{"pin", 600, true}}}, none},
      {"moved nails both ways", {{{"Nail", 5, false}, {"Nail", 1100, true}}}, none},
      {"moved rows of every table",
       {{{"layout", 299, true}, {"pin", 3, false}, {"pin", 500, true}, {"Nail", 0, false}}},
       none},
  };
}

// Cases of pointers that lead nowhere sound.
std::vector<Case> BadPointerCases() {
  const WriteOptions two{{{"pin", 70, false}, {"pin", 71, false}}};
  auto pin = [](const Written& w) -> const WrittenTable& { return TableOf(w, "pin"); };
  return {
      {"a pointer to a missing page", two,
       [=](const std::string& path, const Written& w) {
         const auto& m = pin(w).moved[0];
         Patch(path, PointerAt(Contents(path), m.pointer), 60000u << 8);
         return Damaged(RowOf(m.pointer) + " of table pin points to row 1 of page 60000, and " +
                        "page 60000 is not one of its pages");
       }},
      {"a pointer to a row its page does not hold", two,
       [=](const std::string& path, const Written& w) {
         const auto& m = pin(w).moved[0];
         const RowPlace beyond{m.row.page, 250};
         Patch(path, PointerAt(Contents(path), m.pointer), Ref(beyond));
         return Damaged(RowOf(m.pointer) + " of table pin points to " + RowOf(beyond) +
                        ", a row that page does not hold");
       }},
      {"a pointer loop", two,
       [=](const std::string& path, const Written& w) {
         const auto& a = pin(w).moved[0];
         const auto& b = pin(w).moved[1];
         const std::string file = Contents(path);
         Patch(path, PointerAt(file, a.pointer), Ref(b.pointer));
         Patch(path, PointerAt(file, b.pointer), Ref(a.pointer));
         return Damaged(RowOf(a.pointer) + " of table pin points to " + RowOf(b.pointer) +
                        ", which points on again");
       }},
      {"two pointers to one row", two,
       [=](const std::string& path, const Written& w) {
         const auto& a = pin(w).moved[0];
         const auto& b = pin(w).moved[1];
         Patch(path, PointerAt(Contents(path), b.pointer), Ref(a.row));
         return Damaged(RowOf(a.pointer) + " and " + RowOf(b.pointer) +
                        " of table pin both point to " + RowOf(a.row));
       }},
      {"a pointer to a row that was not moved", two,
       [=](const std::string& path, const Written& w) {
         const auto& a = pin(w).moved[0];
         const RowPlace first{pin(w).dataPages[0], 0};
         Patch(path, PointerAt(Contents(path), a.pointer), Ref(first));
         return Damaged(RowOf(a.pointer) + " of table pin points to " + RowOf(first) +
                        ", which is not a moved row");
       }},
  };
}

// Cases of whole pages damaged, of each table and of the catalog.
std::vector<Case> DamagedPageCases() {
  const Tables board = test::ManyRowBoard();
  std::vector<Case> cases;
  const std::string catalog = "the list of tables in the file cannot be read: ";
  for (size_t t = 0; t < 4; ++t) {
    const std::string name = t == 0 ? "MSysObjects" : board[t - 1].name;
    const std::string lead = t == 0 ? catalog : "";
    // The catalog rows: its own and one per table.
    const uint32_t rows = t == 0 ? 4 : static_cast<uint32_t>(board[t - 1].rows.size());
    const auto count = [](uint32_t n) { return CountText(n) + (n == 1 ? " row" : " rows"); };
    for (const PageDamage how : {PageDamage::Zeroed, PageDamage::Overwritten}) {
      const std::string kind = how == PageDamage::Zeroed ? "zeroed" : "overwritten";
      cases.push_back({"a " + kind + " data page of table " + name,
                       {},
                       [=](const std::string& path, const Written& w) {
                         const auto& pages = TableOf(w, name).dataPages;
                         const uint32_t page = pages[pages.size() / 2];
                         const uint32_t lost = U16(Contents(path), page * kPage + 12);
                         EXPECT_TRUE(DamagePage(path, page, how));
                         return Damaged(lead + "table " + name + " should hold " + count(rows) +
                                        ", but page " + std::to_string(page) +
                                        " is not one of its pages (" + count(lost) +
                                        " cannot be read)");
                       }});
    }
    cases.push_back(
        {"the definition of table " + name + " swapped with its first data page",
         {},
         [=](const std::string& path, const Written& w) {
           const uint32_t page = TableOf(w, name).definitionPage;
           EXPECT_TRUE(DamagePage(path, page, PageDamage::SwappedWithNext));
           return Damaged(lead + "table " + name + " cannot be read: page " + std::to_string(page) +
                          ", where its definition should be, is not a table definition");
         }});
    // Access keeps the count loosely: the rows are what the pages hold.
    cases.push_back({"the definition of table " + name + " counting one row more",
                     {},
                     [=](const std::string& path, const Written& w) {
                       Patch(path, TableOf(w, name).definitionPage * kPage + 16, rows + 1);
                       return std::string();
                     }});
  }
  cases.push_back(
      {"a zeroed page of the page lists", {}, [=](const std::string& path, const Written&) {
         EXPECT_TRUE(DamagePage(path, 1, PageDamage::Zeroed));
         return Damaged(catalog + "the list of pages of table MSysObjects is empty or cut short");
       }});
  return cases;
}

TEST(PageWalk, EachFileLoadsTheExactBoardOrFailsWithOneClearMessage) {
  test::TempDir dir;
  const Tables board = test::ManyRowBoard();
  ReaderRig plain;
  ASSERT_TRUE(LoadBoard(plain.v, test::WriteBoard(dir, board, "plain.ovd")).loaded);
  const std::string expected = BoardText(plain.v.board);
  ReaderRig rig;
  std::vector<Case> cases = MovedRowCases();
  for (auto part : {BadPointerCases(), DamagedPageCases()})
    cases.insert(cases.end(), part.begin(), part.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(LoadBoard(rig.v, test::WriteBoard(dir, test::SmallBoard(), "small.ovd")).loaded);
    const auto before = Shown(rig.v, rig.shell);
    const std::string before_text = BoardText(rig.v.board);
    rig.shell.messages.clear();
    const std::string path = dir.File("case.ovd");
    auto written = WriteJetFile(path, board, c.options);
    ASSERT_TRUE(written) << written.error().message;
    const std::string says = c.damage(path, *written);

    const Result<Tables> read = ReadBoardFile(path, rig.options);
    const LoadResult result = LoadBoard(rig.v, path);
    if (says.empty()) {
      ASSERT_TRUE(read) << read.error().message;
      EXPECT_TRUE(SameTables(*read, board));
      ASSERT_TRUE(result.loaded) << result.error;
      EXPECT_EQ(BoardText(rig.v.board), expected);
      EXPECT_TRUE(rig.shell.messages.empty());
    } else {
      EXPECT_FALSE(result.loaded);
      EXPECT_EQ(result.error, "Can't load the board file " + path + ": " + says);
      ASSERT_EQ(rig.shell.messages.size(), 1u);
      EXPECT_EQ(rig.shell.messages[0].text, result.error);
      EXPECT_EQ(Shown(rig.v, rig.shell), before);
      EXPECT_EQ(BoardText(rig.v.board), before_text);
    }
  }
}

}  // namespace
}  // namespace orvane
