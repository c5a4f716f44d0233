// The one-pass reading of a reader stream gives exactly what ReadBoard gives for the
// decoded tables: the same notices, the same failure, the same records bit for bit, on
// boards of the plain case and on every kind of board it leaves to the long way.

#include "reader/StreamBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

#include "model/ReadBoard.h"
#include "reader/ReaderStream.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

const std::string kPath = "board.ovd";
const ReadSettings kSettings{8895, 6135};

bool Same(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

void ExpectSame(const OutlinePoint& a, const OutlinePoint& b) {
  EXPECT_TRUE(Same(a.X, b.X) && Same(a.Y, b.Y) && Same(a.R, b.R));
}
void ExpectSame(const PinRecord& a, const PinRecord& b) {
  EXPECT_TRUE(Same(a.X, b.X) && Same(a.Y, b.Y));
  EXPECT_EQ(std::tie(a.Pin, a.Name, a.Part, a.Layer, a.Net, a.Colour),
            std::tie(b.Pin, b.Name, b.Part, b.Layer, b.Net, b.Colour));
}
void ExpectSame(const PartBox& a, const PartBox& b) {
  EXPECT_TRUE(Same(a.X1, b.X1) && Same(a.Y1, b.Y1) && Same(a.X2, b.X2) && Same(a.Y2, b.Y2));
  EXPECT_EQ(std::tie(a.Name, a.Colour), std::tie(b.Name, b.Colour));
}
void ExpectSame(const NailRecord& a, const NailRecord& b) {
  EXPECT_TRUE(Same(a.X, b.X) && Same(a.Y, b.Y));
  EXPECT_EQ(std::tie(a.Nail, a.Type, a.Grid, a.NetName, a.Colour),
            std::tie(b.Nail, b.Type, b.Grid, b.NetName, b.Colour));
}

template <class Record>
void ExpectSameArray(const char* name, const std::vector<Record>& a, const std::vector<Record>& b) {
  SCOPED_TRACE(name);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i]);
}

void ExpectSameReading(const BoardReading& got, const BoardReading& want) {
  EXPECT_EQ(got.notices, want.notices);
  ASSERT_EQ(got.board.ok(), want.board.ok());
  if (!want.board) {
    EXPECT_EQ(got.board.error().message, want.board.error().message);
    return;
  }
  const LoadedBoard &g = *got.board, &w = *want.board;
  EXPECT_EQ(std::tie(g.fit.BoardScale, g.fit.CentreX, g.fit.CentreY, g.fit.ExtentX, g.fit.ExtentY),
            std::tie(w.fit.BoardScale, w.fit.CentreX, w.fit.CentreY, w.fit.ExtentX, w.fit.ExtentY));
  ExpectSameArray("Outline", g.board.Outline, w.board.Outline);
  ExpectSameArray("TopPins", g.board.TopPins, w.board.TopPins);
  ExpectSameArray("BottomPins", g.board.BottomPins, w.board.BottomPins);
  ExpectSameArray("TopParts", g.board.TopParts, w.board.TopParts);
  ExpectSameArray("BottomParts", g.board.BottomParts, w.board.BottomParts);
  ExpectSameArray("TopNails", g.board.TopNails, w.board.TopNails);
  ExpectSameArray("BottomNails", g.board.BottomNails, w.board.BottomNails);
}

BoardReading ReadInOnePass(const std::string& stream) {
  return StreamBoardSource(stream)->Read(kPath, kSettings);
}

void ExpectAsReadBoard(const Tables& tables) {
  ExpectSameReading(ReadInOnePass(EncodeTables(tables)), ReadBoard(tables, kPath, kSettings));
}

// A board of many parts on both sides, more rows than one chunk of the one pass holds:
// parts in and out of order, names in mixed case, layer-0 pins, NULL parts.
Tables ManyPartBoard() {
  std::vector<LayoutRow> outline = {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}};
  std::vector<PinRow> pins;
  std::vector<NailRow> nails;
  for (int i = 0; i < 5000; ++i) {
    const bool top = i % 3 != 0;
    const int part = (i % 7 == 0) ? (i * 37) % 400 : i / 6;
    const std::string name = (i % 11 == 0 ? "u" : "U") + std::to_string(part);
    pins.push_back({0.1 * (i % 4000) + 1.0 / 3, 0.07 * (i % 4200) - 0.5, double(i % 40),
                    std::to_string(i % 40), name, i % 50 == 0 ? 0.0 : (top ? 1.0 : 2.0),
                    "N" + std::to_string(i % 300), top ? "(T)" : (i % 5 ? "(B)" : "(b)")});
    if (i % 2 == 0)
      nails.push_back({0.2 * (i % 2000), 0.11 * (i % 2700), std::to_string(i), "T",
                       "A" + std::to_string(i % 9), "N" + std::to_string(i % 300),
                       i % 4 ? "(T)" : "(B)"});
  }
  Tables t = {LayoutTable(outline), PinTable(pins), NailTable(nails)};
  t[1].rows[17][4] = Null{};  // a pin of no part
  t[1].rows[4000][4] = Null{};
  return t;
}

// Changes one value of a board.
Tables With(Tables t, size_t table, size_t row, size_t column, Value v) {
  t[table].rows[row][column] = std::move(v);
  return t;
}

TEST(StreamBoard, ReadsAsReadBoardDoes) {
  const Tables many = ManyPartBoard();
  const Tables small = SmallBoard();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    Tables tables;
  };
  const std::vector<Case> cases = {
      {"the small board", small},
      {"many parts, several chunks", many},
      {"a NaN coordinate", With(many, 1, 300, 0, nan)},
      {"a NULL layer: the pin is on no side", With(many, 1, 301, 5, Null{})},
      {"a layer that is a text number", With(many, 1, 302, 5, std::string("1"))},
      {"a layer that is no number", With(many, 1, 303, 5, std::string("top"))},
      {"a pin number half way", With(many, 1, 304, 2, 2.5)},
      {"a pin number out of range", With(many, 1, 4999, 2, 40000.0)},
      {"a NULL x of a pin", With(many, 1, 305, 0, Null{})},
      {"an x that is a text number", With(many, 1, 306, 0, std::string("12.5"))},
      {"a NULL tb", With(many, 1, 307, 7, Null{})},
      {"a number as a name", With(many, 1, 308, 3, 7.25)},
      {"a NULL nail text", With(many, 2, 10, 2, Null{})},
      {"a NULL nail y", With(many, 2, 11, 1, Null{})},
      {"a NULL outline radius", With(many, 0, 1, 2, Null{})},
      {"a text outline x", With(many, 0, 1, 0, std::string("5"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectAsReadBoard(c.tables);
  }
}

// A coordinate that is NaN or infinite, of the outline, a pin or a nail, fails the load
// with one message naming table, column and row, the same both ways.
TEST(StreamBoard, ACoordinateThatIsNotFiniteIsOneClearFailure) {
  const Tables small = SmallBoard();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    size_t table, row, column;
    double value;
    std::string where;
  };
  const Case cases[] = {
      {0, 1, 0, nan, "table layout, column x, row 2: nan"},
      {0, 2, 1, inf, "table layout, column y, row 3: inf"},
      {0, 0, 1, -inf, "table layout, column y, row 1: -inf"},
      {1, 2, 0, nan, "table pin, column X, row 3: nan"},
      {1, 4, 1, -inf, "table pin, column Y, row 5: -inf"},
      {2, 0, 0, inf, "table Nail, column X, row 1: inf"},
      {2, 3, 1, nan, "table Nail, column Y, row 4: nan"},
  };
  // A pin of no side's pins, layer 5, that only widens its part box.
  const Tables boxOnly = With(small, 1, 0, 5, 5.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Tables tables = With(small, c.table, c.row, c.column, c.value);
    const BoardReading reading = ReadBoard(tables, kPath, kSettings);
    ASSERT_FALSE(reading.board.ok());
    EXPECT_EQ(reading.board.error().message,
              "Can't load the board file board.ovd: " + c.where + " is not a finite number");
    EXPECT_TRUE(reading.notices.empty());
    ExpectAsReadBoard(tables);
  }
  const Tables box = With(boxOnly, 1, 0, 0, nan);
  const BoardReading reading = ReadBoard(box, kPath, kSettings);
  ASSERT_FALSE(reading.board.ok());
  EXPECT_EQ(reading.board.error().message,
            "Can't load the board file board.ovd: table pin, column X1, part \"U1\": nan is not a "
            "finite number");
  ExpectAsReadBoard(box);
}

TEST(StreamBoard, BoardsOfAnotherShapeReadAsReadBoardDoes) {
  const Tables small = SmallBoard();
  auto changed = [&](const std::function<void(Tables&)>& change) {
    Tables t = small;
    change(t);
    return t;
  };
  const std::vector<std::pair<const char*, Tables>> cases = {
      {"no bottom side", changed([](Tables& t) {
         std::erase_if(t[1].rows, [](const auto& r) { return r[7] == Value(std::string("(B)")); });
         std::erase_if(t[2].rows, [](const auto& r) { return r[6] == Value(std::string("(B)")); });
       })},
      {"no pins and no nails", changed([](Tables& t) { t[1].rows.clear(), t[2].rows.clear(); })},
      {"an empty outline", changed([](Tables& t) { t[0].rows.clear(); })},
      {"an outline of one point", changed([](Tables& t) { t[0].rows.resize(1); })},
      {"no nail table", changed([](Tables& t) { t.pop_back(); })},
      {"no pin table", changed([](Tables& t) { t.erase(t.begin() + 1); })},
      {"the tables in another order", changed([](Tables& t) { std::swap(t[0], t[2]); })},
      {"names in upper case", changed([](Tables& t) {
         t[0].name = "LAYOUT", t[1].name = "PIN", t[2].name = "nail";
         for (auto& c : t[1].columns)
           for (char& ch : c.name) ch = static_cast<char>(std::toupper(ch));
       })},
      {"a pin table without a Net column", changed([](Tables& t) {
         t[1].columns.erase(t[1].columns.begin() + 6);
         for (auto& r : t[1].rows) r.erase(r.begin() + 6);
       })},
      {"a second pin table", changed([](Tables& t) { t.push_back(t[1]); })},
  };
  for (const auto& [what, tables] : cases) {
    SCOPED_TRACE(what);
    ExpectAsReadBoard(tables);
  }
}

TEST(StreamBoard, TheSettingsOfTheLoadAndASecondReadGiveWhatReadBoardGives) {
  const Tables many = ManyPartBoard();
  const std::vector<ReadSettings> settings = {
      {8895, 6135}, {300, 200, 2.5f, 7, 3, 12}, {1e6f, 1e6f, 0.0f, 1, 0, 0}, {10, 10}};
  for (const ReadSettings& s : settings) {
    auto source = StreamBoardSource(EncodeTables(many));
    const BoardReading want = ReadBoard(many, kPath, s);
    ExpectSameReading(source->Read(kPath, s), want);
    ExpectSameReading(source->Read(kPath, s), want);  // the long way, what was read taken
  }
}

// The rows become records on several threads, a block at a time, and the blocks' records
// and part groups are joined in order: the board, and the first fault, are those of the
// plain reading, with one thread or several. The board's parts lie in every block, some
// first spelt in lower case; the faults lie in early and late blocks.
TEST(StreamBoard, RowsReadInParallelGiveTheBoardOfTheRowsInSequence) {
  const Tables many = ManyPartBoard();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A pin of no side's pins (layer 5) only widens its part's box.
  const Tables boxOnly = With(many, 1, 4500, 5, 5.0);
  struct Case {
    const char* what;
    Tables tables;
  };
  const std::vector<Case> cases = {
      {"many parts", many},
      {"a text x in a late block", With(many, 1, 4500, 0, std::string("far"))},
      {"two faults, the first in the first block",
       With(With(many, 1, 10, 5, std::string("top")), 1, 4990, 5, std::string("bottom"))},
      {"a NaN x that only widens a box, in a late block", With(boxOnly, 1, 4500, 0, nan)},
      {"a NaN y that only widens a box, in the first block",
       With(With(many, 1, 100, 5, 5.0), 1, 100, 1, nan)},
      {"an infinite x that only widens a box",
       With(boxOnly, 1, 4500, 0, std::numeric_limits<double>::infinity())},
      {"a negative zero x", With(With(many, 1, 2047, 0, -0.0), 1, 2048, 0, 0.0)},
      {"a bad nail y in the last block", With(many, 2, 2400, 1, std::string("y"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string stream = EncodeTables(c.tables);
    const BoardReading want = ReadBoard(c.tables, kPath, kSettings);
    for (unsigned threads : {1u, 2u, 4u, 7u}) {
      SCOPED_TRACE(threads);
      StreamLimits limits;
      limits.decodeThreads = threads;
      ExpectSameReading(StreamBoardSource(stream, limits)->Read(kPath, kSettings), want);
    }
  }
}

// A board of enough pins and nails that the load scales them in runs on several threads
// (pins on both sides count twice): every record as ReadBoard makes it, the ends of each
// run among them, in the settings' colour.
TEST(StreamBoard, ALargeBoardIsScaledOnSeveralThreadsAsReadBoardScalesIt) {
  std::vector<LayoutRow> outline = {{0, 0}, {900, 0}, {900, 700}, {0, 700}, {0, 0}};
  std::vector<PinRow> pins;
  std::vector<NailRow> nails;
  for (int i = 0; i < 90000; ++i) {
    const double x = (i % 900) + 1.0 / 3, y = (i / 900) * 0.7 - 0.25;
    pins.push_back({x, y, double(i % 8), "", "U" + std::to_string(i / 8), 0, "", "(T)"});
    if (i % 3 == 0) nails.push_back({x, y, std::to_string(i), "", "", "", i % 2 ? "(T)" : "(B)"});
  }
  const Tables tables = {LayoutTable(outline), PinTable(pins), NailTable(nails)};
  const ReadSettings settings{8895, 6135, 1.1f, 130, 5, 6};
  ExpectSameReading(StreamBoardSource(EncodeTables(tables))->Read(kPath, settings),
                    ReadBoard(tables, kPath, settings));
}

TEST(StreamBoard, AStreamThatIsNotValidIsTheFailureOfTheLoad) {
  const std::string whole = EncodeTables(ManyPartBoard());
  const std::vector<std::string> streams = {
      whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1), whole + "x",
      EncodeError("the file is damaged: page 7 is not one of its pages"), ""};
  for (const std::string& stream : streams) {
    const auto decoded = DecodeReaderStream(stream);
    ASSERT_FALSE(decoded);
    const BoardReading read = ReadInOnePass(stream);
    EXPECT_TRUE(read.notices.empty());
    ASSERT_FALSE(read.board);
    EXPECT_EQ(read.board.error().message, CantLoadMessage(kPath, decoded.error().message));
  }
}

}  // namespace
}  // namespace orvane::test
