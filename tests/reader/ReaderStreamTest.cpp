#include "StreamTestSupport.h"
#include "reader/ReaderStream.h"
#include "reader/StreamFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <thread>

namespace orvane {
namespace {

using test::Collected;
using test::DecodedInPieces;
using test::ExpectSameTables;
using test::ManyRows;
using test::SameValue;

Tables EveryKind() {
  Table layout{"layout", {{"x", ColumnType::Double}, {"y", ColumnType::Double}}, {}};
  layout.rows = {{0.1, -0.0},
                 {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()},
                 {std::numeric_limits<double>::infinity(), Null{}}};
  Table pin{"pin",
            {{"Pin", ColumnType::Long}, {"Net", ColumnType::Text}, {"Layer", ColumnType::Integer}},
            {}};
  pin.rows = {{1.0, std::string("GND"), 1.0},
              {2.0, std::string(), Null{}},
              {3.0, Null{}, 2.0},
              {4.0, std::string("Grüße ✓ \xF0\x9F\x94\x8C"), 0.0},
              {5.0, std::string("a\0b", 3), -32768.0}};
  Table nail{"Nail", {{"Memo", ColumnType::Memo}, {"When", ColumnType::DateTime}}, {}};
  return {layout, pin, nail};
}

// Builds streams by hand, to say exactly what a bad one holds.
struct Bytes {
  std::string s;
  Bytes& U(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Bytes& Raw(std::string_view b) {
    s.append(b);
    return *this;
  }
  Bytes& Str(std::string_view b) { return U(b.size(), 4).Raw(b); }
  Bytes& Header() { return Raw("OVRS").U(stream::kVersion, 1); }
  // The header of a table with one text column named "c".
  Bytes& TextTable(std::string_view name, uint64_t rows) {
    return Raw("T").Str(name).U(1, 4).Str("c").U(10, 1).U(rows, 4);
  }
  // The start of a piece of rows rows.
  Bytes& Piece(uint64_t rows) { return Raw("R").U(rows, 4); }
  Bytes& Nulls(size_t n) { return Raw(std::string(n, '\0')); }
  Bytes& End(uint64_t tables, uint64_t rows) { return Raw("Z").U(tables, 4).U(rows, 8); }
};

TEST(ReaderStream, RoundTripKeepsEveryValueKindExactly) {
  Tables tables = EveryKind();
  Result<Tables> got = DecodeReaderStream(EncodeTables(tables));
  ASSERT_TRUE(got.ok()) << got.error().message;
  ExpectSameTables(tables, *got);

  Table nan{"t", {{"v", ColumnType::Double}}, {{std::numeric_limits<double>::quiet_NaN()}}};
  Result<Tables> gotNan = DecodeReaderStream(EncodeTables({nan}));
  ASSERT_TRUE(gotNan.ok());
  EXPECT_TRUE(std::isnan(std::get<double>(gotNan->at(0).rows[0][0])));

  Result<Tables> none = DecodeReaderStream(EncodeTables({}));
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none->empty());
}

TEST(ReaderStream, ErrorRecordGivesTheReadersMessage) {
  Result<Tables> got = DecodeReaderStream(EncodeError("the file is empty"));
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message, "the file is empty");

  Result<Tables> cleaned = DecodeReaderStream(EncodeError("bad \xFF byte"));
  ASSERT_FALSE(cleaned.ok());
  EXPECT_EQ(cleaned.error().message, "bad ? byte");
  EXPECT_FALSE(DecodeReaderStream(EncodeError("")).error().message.empty());
  // A message is cut at 4096 bytes.
  Result<Tables> cut = DecodeReaderStream(EncodeError(std::string(5000, 'm')));
  ASSERT_FALSE(cut.ok());
  EXPECT_EQ(cut.error().message, std::string(4096, 'm'));
}

TEST(ReaderStream, TablesThatCannotBeStreamedGiveAnErrorRecord) {
  Table badText{"pin", {{"Net", ColumnType::Text}}, {{std::string("ok")}, {std::string("\xC3")}}};
  Result<Tables> got = DecodeReaderStream(EncodeTables({badText}));
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message,
            "the file cannot be read: a text is not valid Unicode (table pin, column Net, row 2)");

  const Table two{"pin", {{"a", ColumnType::Text}, {"b", ColumnType::Text}}, {}};
  Table shortRow = two, shortSecondRow = two;
  shortRow.rows = {{Null{}}};
  shortSecondRow.rows = {{Null{}, Null{}}, {Null{}, Null{}, Null{}}};
  const struct {
    Tables tables;
    const char* says;
  } cases[] = {
      {{Table{"pin", {{"Blob", static_cast<ColumnType>(13)}}, {}}},
       "column Blob of table pin has a type that cannot be read"},
      {{shortRow}, "row 1 of table pin has the wrong length"},
      {{shortSecondRow}, "row 2 of table pin has the wrong length"},
      {{Table{"pin", {{"a", ColumnType::Text}}, {{std::string(70000, 'x')}}}},
       "a text is longer than 65536 bytes (table pin, column a, row 1)"},
      {{Table{"pin", {}, {}}}, "table pin has no columns or too many"},
      {{Table{"", {{"a", ColumnType::Text}}, {}}},
       "a table name is empty, too long or not valid Unicode"},
      {{Table{"pin", {{"\xFF", ColumnType::Text}}, {}}},
       "a column name of table pin is empty, too long or not valid Unicode"},
      {Tables(17, two), "it holds too many tables"},
  };
  for (const auto& c : cases) {
    Result<Tables> failed = DecodeReaderStream(EncodeTables(c.tables));
    ASSERT_FALSE(failed.ok()) << c.says;
    EXPECT_EQ(failed.error().message, std::string("the file cannot be read: ") + c.says);
  }
}

TEST(ReaderStream, EveryPrefixOfAValidStreamIsAnError) {
  for (const std::string& stream : {EncodeTables(EveryKind()), EncodeError("cut")}) {
    for (size_t n = 0; n < stream.size(); ++n)
      EXPECT_FALSE(DecodeReaderStream(std::string_view(stream).substr(0, n)).ok()) << n;
  }
}

TEST(ReaderStream, MalformedStreamsAreErrors) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  };
  std::string valid = EncodeTables(EveryKind());
  Case cases[] = {
      {"no header", Bytes().Raw("OVRX").U(1, 1).End(0, 0).s, "header"},
      {"future version", Bytes().Raw("OVRS").U(stream::kVersion + 1, 1).End(0, 0).s, "version"},
      {"unknown tag", Bytes().Header().Raw("Q").End(0, 0).s, "unknown record"},
      {"no end marker", Bytes().Header().TextTable("t", 0).s, "end marker"},
      {"trailing bytes", valid + "x", "follow"},
      {"table count", Bytes().Header().TextTable("t", 0).End(2, 0).s, "does not match"},
      {"row count", Bytes().Header().TextTable("t", 1).Piece(1).Nulls(1).End(1, 7).s,
       "does not match"},
      {"bad UTF-8",
       Bytes().Header().TextTable("t", 1).Piece(1).U(2, 1).Str("\xE0\x80\x80").End(1, 1).s,
       "UTF-8"},
      {"surrogate",
       Bytes().Header().TextTable("t", 1).Piece(1).U(2, 1).Str("\xED\xA0\x80").End(1, 1).s,
       "UTF-8"},
      {"value kind", Bytes().Header().TextTable("t", 1).Piece(1).U(9, 1).End(1, 1).s,
       "unknown kind"},
      {"no piece", Bytes().Header().TextTable("t", 1).End(1, 0).s, "ends before the rows"},
      {"empty piece", Bytes().Header().TextTable("t", 1).Piece(0).End(1, 0).s, "should"},
      {"piece too long", Bytes().Header().TextTable("t", 1).Piece(2).Nulls(2).End(1, 2).s,
       "should"},
      {"piece too short",
       Bytes()
           .Header()
           .TextTable("t", 1025)
           .Piece(1000)
           .Nulls(1000)
           .Piece(25)
           .Nulls(25)
           .End(1, 1025)
           .s,
       "should"},
      {"piece cut short", Bytes().Header().TextTable("t", 2).Piece(2).Nulls(1).s, "cut short"},
      {"piece after the rows", Bytes().Header().TextTable("t", 0).Piece(1).Nulls(1).End(1, 1).s,
       "more rows than its header"},
      {"error inside a piece",
       Bytes().Header().TextTable("t", 2).Piece(2).Nulls(1).Raw("E").Str("m").End(1, 2).s,
       "unknown kind"},
      {"column type", Bytes().Header().Raw("T").Str("t").U(1, 4).Str("c").U(13, 1).U(0, 4).s,
       "unknown type"},
      {"no columns", Bytes().Header().Raw("T").Str("t").U(0, 4).U(0, 4).End(1, 0).s, "no columns"},
      {"empty name", Bytes().Header().TextTable("", 0).End(1, 0).s, "empty"},
      {"huge row count", Bytes().Header().TextTable("t", 0xFFFFFFFF).s, "rows"},
      {"error not last", Bytes().Header().Raw("E").Str("m").TextTable("t", 0).End(1, 0).s,
       "not the last"},
  };
  for (const Case& c : cases) {
    Result<Tables> got = DecodeReaderStream(c.bytes);
    ASSERT_FALSE(got.ok()) << c.what;
    EXPECT_NE(got.error().message.find("the board reader's output is not valid"), std::string::npos)
        << c.what;
    EXPECT_NE(got.error().message.find(c.says), std::string::npos)
        << c.what << ": " << got.error().message;
  }
}

TEST(ReaderStream, CapsAreEnforced) {
  Table t{"pin", {{"Net", ColumnType::Text}, {"Part", ColumnType::Text}}, {}};
  for (int i = 0; i < 10; ++i) t.rows.push_back({std::string("net"), std::string("part")});
  std::string stream = EncodeTables({t, t});
  ASSERT_TRUE(DecodeReaderStream(stream).ok());
  struct Case {
    const char* what;
    std::function<void(StreamLimits&)> tighten;
  };
  Case cases[] = {
      {"it is larger than its limit", [&](StreamLimits& l) { l.maxBytes = stream.size() - 1; }},
      {"it holds too many tables", [](StreamLimits& l) { l.maxTables = 1; }},
      {"table pin has no columns or too many", [](StreamLimits& l) { l.maxColumns = 1; }},
      {"a column name is longer than its limit", [](StreamLimits& l) { l.maxNameBytes = 3; }},
      {"a text is longer than its limit", [](StreamLimits& l) { l.maxTextBytes = 3; }},
      {"it holds more rows than its limit of 19", [](StreamLimits& l) { l.maxRows = 19; }},
      {"it holds more values than its limit of 39 (rows times columns)",
       [](StreamLimits& l) { l.maxValues = 39; }},
  };
  for (const Case& c : cases) {
    StreamLimits limits;
    c.tighten(limits);
    Result<Tables> got = DecodeReaderStream(stream, limits);
    ASSERT_FALSE(got.ok()) << c.what;
    EXPECT_EQ(got.error().message,
              std::string("the board reader's output is not valid: ") + c.what);
  }
  // Bytes, tables, columns, name bytes, text bytes, rows and values, each just enough.
  const StreamLimits exact{stream.size(), 2, 2, 4, 4, 20, 40};
  EXPECT_TRUE(DecodeReaderStream(stream, exact).ok());
}

// Past a cap of its own the encoder stops, and its message names the cap; the caps let a
// board of 2 million pins (8 values each) through.
TEST(ReaderStream, TheEncodersCapsNameThemselves) {
  const StreamLimits caps;
  EXPECT_GE(caps.maxRows, 2'100'000u);
  EXPECT_GE(caps.maxValues, 2'000'000u * 8 + 100'000u * 7);
  struct Case {
    size_t columns;
    uint64_t rows;
    const char* says;
  } cases[] = {
      {1, caps.maxRows + 1,
       "the file cannot be read: it holds more than 8,000,000 rows, the most a board file may "
       "hold"},
      {8, caps.maxValues / 8 + 1,
       "the file cannot be read: it holds more than 32,000,000 values (rows times columns), the "
       "most a board file may hold"},
  };
  for (const Case& c : cases) {
    StreamEncoder encoder;
    const std::vector<Column> columns(c.columns, Column{"c", ColumnType::Double});
    ASSERT_TRUE(encoder.BeginTable("pin", columns));
    const std::vector<Value> row(c.columns, Value(Null{}));
    uint64_t added = 0;
    while (added < c.rows && encoder.AddRow(row)) ++added;
    EXPECT_EQ(added, c.rows - 1);
    encoder.EndTable();
    const auto decoded = DecodeReaderStream(encoder.Finish());
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, c.says);
  }
  StreamLimits small;
  small.maxRows = 19;
  Table t{"pin", {{"Net", ColumnType::Text}}, std::vector<std::vector<Value>>(20, {Null{}})};
  const auto decoded = DecodeReaderStream(EncodeTables({t}), small);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().message.find("it holds more rows than its limit of 19"),
            std::string::npos)
      << decoded.error().message;
}

// A dump of any table carries long values a board never holds: a memo of a megabyte
// streams under the dump's caps and is refused under a board's.
TEST(ReaderStream, ADumpCarriesLongValuesABoardDoesNot) {
  const std::string memo(1 << 20, 'm');
  const std::vector<Column> columns{{"Notes", ColumnType::Memo}};
  for (const bool dump : {true, false}) {
    const StreamLimits limits = dump ? TableDumpLimits() : StreamLimits{};
    StreamEncoder encoder(limits);
    ASSERT_TRUE(encoder.BeginTable("Notes", columns));
    EXPECT_EQ(encoder.AddRow({memo}), dump);
    encoder.EndTable();
    const auto decoded = DecodeReaderStream(encoder.Finish(), limits);
    ASSERT_EQ(decoded.ok(), dump) << (decoded ? "" : decoded.error().message);
    if (dump) {
      EXPECT_EQ(std::get<std::string>(decoded->at(0).rows.at(0).at(0)), memo);
    }
  }
}

TEST(ReaderStream, GarbageAndMutationsNeverCrash) {
  std::mt19937 random(7);
  std::string garbage(4096, '\0');
  for (int round = 0; round < 200; ++round) {
    for (char& c : garbage) c = static_cast<char>(random());
    Result<Tables> got = DecodeReaderStream(garbage);
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error().message,
              "the board reader's output is not valid: it does not start with the stream header");
  }
  // A changed byte may leave a valid stream (inside a number); it must never crash.
  std::string valid = EncodeTables(EveryKind());
  for (size_t i = 0; i < valid.size(); ++i) {
    std::string mutated = valid;
    mutated[i] = static_cast<char>(mutated[i] ^ 0xFF);
    (void)DecodeReaderStream(mutated);
  }
}

// A reader that fails after it has sent tables still gives its message, whether it fails
// on its own or the encoder refuses what it reads; the table it was writing is dropped.
TEST(ReaderStream, AnErrorRecordMayFollowTheTablesSent) {
  const Table pins = ManyRows(20);
  std::string sent;
  StreamLimits caps;
  caps.maxRows = 30;
  StreamEncoder encoder(caps, [&sent](std::string_view part) { return sent.append(part), true; });
  ASSERT_TRUE(encoder.BeginTable("layout", pins.columns));
  for (const auto& row : pins.rows) ASSERT_TRUE(encoder.AddRow(row));
  encoder.EndTable();
  EXPECT_FALSE(sent.empty());  // the whole table went out as it ended
  StreamEncoder refused = encoder;
  ASSERT_TRUE(encoder.BeginTable("pin", pins.columns));
  ASSERT_TRUE(encoder.AddRow(pins.rows[0]));
  auto got = DecodeReaderStream(sent + encoder.FinishWithError("page 9 is damaged"));
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message, "page 9 is damaged");

  ASSERT_TRUE(refused.BeginTable("pin", pins.columns));
  size_t added = 0;
  while (added < pins.rows.size() && refused.AddRow(pins.rows[added])) ++added;
  EXPECT_EQ(added, 10u);
  refused.EndTable();
  got = DecodeReaderStream(sent + refused.Finish());
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message,
            "the file cannot be read: it holds more than 30 rows, the most a board file may hold");

  // By hand: the end marker counts the tables begun and the rows sent before the error
  // record, which may cut a table short before any of its pieces or between two.
  for (const std::string& stream :
       {Bytes().Header().TextTable("t", 0).Raw("E").Str("m").End(1, 0).s,
        Bytes().Header().TextTable("t", 2).Raw("E").Str("m").End(1, 0).s,
        Bytes()
            .Header()
            .TextTable("t", 1025)
            .Piece(1024)
            .Nulls(1024)
            .Raw("E")
            .Str("m")
            .End(1, 1024)
            .s}) {
    got = DecodeReaderStream(stream);
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error().message, "m");
  }
  got = DecodeReaderStream(Bytes().Header().TextTable("t", 2).Raw("E").Str("m").End(1, 2).s);
  ASSERT_FALSE(got.ok());
  EXPECT_NE(got.error().message.find("does not match"), std::string::npos);
}

// Pieces of any size give the tables of the whole; a stream cut short is an error wherever
// it is cut; a queue takes no more than its cap, so a stream past it never arrives whole.
TEST(ReaderStream, DecodesTheBytesAsTheyArrive) {
  const Tables tables{EveryKind()[0], ManyRows(3000), EveryKind()[1]};
  const std::string stream = EncodeTables(tables);
  for (size_t n : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
    auto got = DecodedInPieces(stream, n, {});
    ASSERT_TRUE(got.ok()) << n << ": " << got.error().message;
    ExpectSameTables(tables, *got);
  }
  for (size_t cut : {size_t{0}, size_t{3}, size_t{40}, stream.size() / 2, stream.size() - 1}) {
    auto got = DecodedInPieces(stream, 512, {}, cut);
    ASSERT_FALSE(got.ok()) << cut;
    EXPECT_NE(got.error().message.find("the board reader's output is not valid"),
              std::string::npos);
  }
  StreamLimits small;
  small.maxBytes = stream.size() - 1;
  StreamQueue queue(small.maxBytes);
  EXPECT_TRUE(queue.Push(std::string_view(stream).substr(0, small.maxBytes)));
  EXPECT_FALSE(queue.Push("x"));
  EXPECT_EQ(queue.Bound(), small.maxBytes);  // all queued, nothing more may come
  // A row count the cap cannot hold is refused before its rows come.
  const std::string huge = Bytes().Header().TextTable("t", 5000).s;
  small.maxBytes = huge.size() + 4000;
  auto got = DecodedInPieces(huge, 8, small);
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error().message,
            "the board reader's output is not valid: table t claims more rows than it holds");
}

// Rows decoded in blocks on several threads reach the sink as in sequence, and a fault
// anywhere is the fault a decoding in sequence meets first.
TEST(ReaderStream, RowsDecodedInParallelAreThoseInSequence) {
  const Tables tables{ManyRows(5000), ManyRows(2500)};
  std::string bad = EncodeTables(tables);
  const std::string p2500 = "P2500";
  const size_t text = bad.find(p2500);
  std::string badText = bad, badKind = bad, both = bad;
  badText[text + 1] = '\xFF';
  badKind[text - 5] = '\x09';  // the kind of the value
  both[text + 1] = '\xFF';
  both[bad.find("P4000") - 5] = '\x09';
  StreamLimits inSequence, inParallel;
  inSequence.decodeThreads = 1;
  inParallel.decodeThreads = 4;
  for (const std::string& stream : {bad, badText, badKind, both}) {
    Collected one, many;
    auto a = DecodeReaderStream(stream, one, inSequence);
    auto b = DecodeReaderStream(stream, many, inParallel);
    ASSERT_EQ(a.ok(), b.ok());
    if (!a.ok()) {
      EXPECT_EQ(a.error().message, b.error().message);
    }
    ExpectSameTables(one.tables, many.tables);
  }
  Collected all;
  ASSERT_TRUE(DecodeReaderStream(bad, all, inParallel).ok());
  ExpectSameTables(tables, all.tables);
  Collected cut;
  EXPECT_EQ(DecodeReaderStream(badText, cut, inParallel).error().message,
            "the board reader's output is not valid: a text is not valid UTF-8");
  EXPECT_EQ(cut.tables[0].rows.size(), 2500u);  // the rows before the fault
}

// What a sink prepares of each block (here: the rows' numbers, times 3, summed; the rows
// taken) runs once per block, whichever thread decodes it, and the blocks come to Block
// in the stream's order, each knowing its first row; a fault ends them where a decoding
// in sequence does.
struct Summed : StreamRowSink {
  struct Sum : BlockWork {
    long long total = 0;
    size_t rows = 0;
  };
  std::vector<uint64_t> firsts;
  std::vector<size_t> sizes;
  long long total = 0;
  void BeginTable(const Table&, uint64_t) override {}
  bool Row(std::vector<Value>&) override { return false; }  // every block is prepared
  void Prepare(RowBlock& block) const override {
    auto sum = std::make_unique<Sum>();
    for (const auto& row : block.rows) sum->total += std::llround(std::get<double>(row[0]) * 3);
    sum->rows = block.rows.size();
    block.rows.clear();
    block.work = std::move(sum);
  }
  bool Block(RowBlock& block) override {
    const auto& sum = dynamic_cast<const Sum&>(*block.work);
    firsts.push_back(block.first);
    sizes.push_back(sum.rows);
    total += sum.total;
    return true;
  }
};

TEST(ReaderStream, BlocksPreparedOnTheDecodingThreadsComeInOrder) {
  const Table pins = ManyRows(5000);
  std::string stream = EncodeTables({pins});
  std::string badText = stream;
  badText[stream.find("P4600") + 1] = '\xFF';
  const long long want = 4999LL * 5000 / 2;
  for (unsigned threads : {1u, 2u, 4u}) {
    SCOPED_TRACE(threads);
    StreamLimits limits;
    limits.decodeThreads = threads;
    Summed whole, cut;
    ASSERT_TRUE(DecodeReaderStream(stream, whole, limits).ok());
    EXPECT_EQ(whole.firsts, (std::vector<uint64_t>{0, 2048, 4096}));
    EXPECT_EQ(whole.sizes, (std::vector<size_t>{2048, 2048, 904}));
    EXPECT_EQ(whole.total, want);
    EXPECT_EQ(DecodeReaderStream(badText, cut, limits).error().message,
              "the board reader's output is not valid: a text is not valid UTF-8");
    EXPECT_EQ(cut.sizes, (std::vector<size_t>{2048, 2048, 504}));  // the rows before the fault
  }
}

TEST(ReaderStream, Utf8Validation) {
  for (const char* good : {"", "abc", "\xC2\xA0", "\xE2\x9C\x93", "\xF0\x9F\x94\x8C",
                           "\xF4\x8F\xBF\xBF", "\xED\x9F\xBF"})
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  for (const char* bad : {"\x80", "\xC0\xAF", "\xC2", "\xE0\x9F\xBF", "\xED\xA0\x80",
                          "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "a\xFF"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
}

}  // namespace
}  // namespace orvane
