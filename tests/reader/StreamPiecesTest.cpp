// The stream's tables in pieces as a reader sends them while it reads: cut short by its
// error, held to the rows its header counts, encoded in runs on several threads; and the
// viewer's queue, which makes the reader wait while it holds enough.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "StreamTestSupport.h"
#include "reader/ReaderStream.h"

namespace orvane {
namespace {

using test::Collected;
using test::DecodedInPieces;
using test::ExpectSameTables;
using test::ManyRows;

// The stream of a table of rows rows encoded as a reader encodes it, its rows counted
// first: what went to the output as the rows came, then the rest. With failAt, the reader
// fails before that row.
struct StreamedTable {
  std::string sent, rest;
  size_t sentBeforeEnd = 0;  // the bytes sent before the table ended
};
StreamedTable StreamTable(const Table& t, size_t failAt = std::string::npos) {
  StreamedTable out;
  StreamEncoder encoder({}, [&out](std::string_view part) { return out.sent.append(part), true; });
  EXPECT_TRUE(encoder.BeginTable(t.name, t.columns, t.rows.size()));
  for (size_t r = 0; r < t.rows.size(); ++r) {
    if (r == failAt) {
      out.sentBeforeEnd = out.sent.size();
      out.rest = encoder.FinishWithError("page 9 is damaged");
      return out;
    }
    EXPECT_TRUE(encoder.AddRow(t.rows[r]));
  }
  out.sentBeforeEnd = out.sent.size();
  encoder.EndTable();
  out.rest = encoder.Finish();
  return out;
}

// A table whose rows are counted first goes out in pieces as its rows come: its pieces
// decode as the table, in pieces of any size; the reader's error cutting it short is the
// failure, wherever it comes; and a stream cut anywhere is a clear error.
TEST(ReaderStream, ATableGoesOutInPiecesAndAnErrorMayCutItShort) {
  const Table pins = ManyRows(30000);
  const StreamedTable whole = StreamTable(pins);
  EXPECT_GT(whole.sentBeforeEnd, 0u);  // pieces went out before the table ended
  const std::string stream = whole.sent + whole.rest;
  EXPECT_EQ(stream, EncodeTables({pins}));  // the same bytes as a table encoded whole
  for (size_t n : {size_t{1}, size_t{7}, size_t{4096}}) {
    auto got = DecodedInPieces(stream, n, {});
    ASSERT_TRUE(got.ok()) << n << ": " << got.error().message;
    ExpectSameTables({pins}, *got);
  }
  for (size_t failAt : {size_t{0}, size_t{1024}, size_t{20000}, pins.rows.size() - 1}) {
    const StreamedTable cut = StreamTable(pins, failAt);
    const std::string failed = cut.sent + cut.rest;
    EXPECT_EQ(DecodeReaderStream(failed).error().message, "page 9 is damaged") << failAt;
    for (size_t n : {size_t{1}, size_t{7}, size_t{4096}}) {
      auto got = DecodedInPieces(failed, n, {});
      ASSERT_FALSE(got.ok());
      EXPECT_EQ(got.error().message, "page 9 is damaged") << failAt << " in pieces of " << n;
    }
  }
  EXPECT_GT(StreamTable(pins, 20000).sent.size(), 0u);  // the table was cut short, not dropped
  for (size_t at = 0; at < stream.size(); at += 1 + at / 3) {
    auto got = DecodedInPieces(stream, 4096, {}, at);
    ASSERT_FALSE(got.ok()) << at;
    EXPECT_NE(got.error().message.find("the board reader's output is not valid"), std::string::npos)
        << at;
    EXPECT_FALSE(DecodeReaderStream(stream.substr(0, at)).ok()) << at;
  }
}

// Rows counted first bind the encoder: more or fewer rows than said, or a count past a cap,
// is the stream of that error.
TEST(ReaderStream, AnEncoderHoldsATableToTheRowsItCounted) {
  const Table pins = ManyRows(3);
  StreamEncoder more;
  ASSERT_TRUE(more.BeginTable("pin", pins.columns, 2));
  EXPECT_TRUE(more.AddRow(pins.rows[0]) && more.AddRow(pins.rows[1]));
  EXPECT_FALSE(more.AddRow(pins.rows[2]));
  EXPECT_EQ(DecodeReaderStream(more.Finish()).error().message,
            "the file cannot be read: table pin has more rows than it was said to have");
  StreamEncoder fewer;
  ASSERT_TRUE(fewer.BeginTable("pin", pins.columns, 4));
  for (const auto& row : pins.rows) ASSERT_TRUE(fewer.AddRow(row));
  fewer.EndTable();
  EXPECT_EQ(DecodeReaderStream(fewer.Finish()).error().message,
            "the file cannot be read: table pin has fewer rows than it was said to have");
  StreamLimits caps;
  caps.maxRows = 10;
  StreamEncoder past(caps);
  EXPECT_FALSE(past.BeginTable("pin", pins.columns, 11));
  EXPECT_EQ(DecodeReaderStream(past.Finish()).error().message,
            "the file cannot be read: it holds more than 10 rows, the most a board file may hold");
}

// The stream of table t encoded row by row, or in runs of runRows (as the reader's threads
// encode them), with its output; limits tightened by caps.
std::string Encoded(const Table& t, size_t runRows, const StreamLimits& caps = {}) {
  std::string sent;
  StreamEncoder encoder(caps, [&sent](std::string_view part) { return sent.append(part), true; });
  if (!encoder.BeginTable(t.name, t.columns, t.rows.size())) return sent + encoder.Finish();
  for (size_t first = 0; first < t.rows.size(); first += runRows) {
    StreamEncoder run = encoder.RunFrom(first);
    for (size_t r = first; r < std::min(t.rows.size(), first + runRows); ++r)
      if (!run.AddRow(t.rows[r])) break;
    if (!encoder.AddRun(run)) break;
  }
  encoder.EndTable();
  return sent + encoder.Finish();
}

// Runs of rows encoded apart and added in order give the bytes of the rows added one by
// one, and the same first problem: a bad text, or the bytes' cap met before it.
TEST(ReaderStream, RowsEncodedInRunsAreTheRowsEncodedOneByOne) {
  Table t = ManyRows(10000);
  for (size_t runRows : {size_t{1024}, size_t{4096}})
    EXPECT_EQ(Encoded(t, runRows), Encoded(t, 1'000'000)) << runRows;
  EXPECT_EQ(Encoded(t, 4096), EncodeTables({t}));
  t.rows[6000][1] = std::string("\xFF");
  const std::string bad = Encoded(t, 4096);
  EXPECT_EQ(bad, Encoded(t, 1'000'000));
  EXPECT_NE(DecodeReaderStream(bad).error().message.find("row 6001"), std::string::npos);
  StreamLimits caps;
  caps.maxBytes = 50'000;  // met in the first run, before the bad text
  EXPECT_EQ(Encoded(t, 4096, caps), Encoded(t, 1'000'000, caps));
  EXPECT_NE(DecodeReaderStream(Encoded(t, 4096, caps)).error().message.find("MiB"),
            std::string::npos);
}

// A queue holding more than its room makes the pipe's reader wait until the decoder takes.
TEST(ReaderStream, AQueueMakesRoomAsTheDecoderTakes) {
  StreamQueue queue(64 << 20);
  EXPECT_TRUE(queue.AwaitRoom(std::chrono::milliseconds(0)));
  const std::string piece(1 << 20, 'x');
  const size_t pieces = StreamQueue::kRoomBytes / piece.size() + 1;
  for (size_t i = 0; i < pieces; ++i) ASSERT_TRUE(queue.Push(piece));
  EXPECT_FALSE(queue.AwaitRoom(std::chrono::milliseconds(1)));
  std::thread decoder([&] {
    std::string_view taken;
    EXPECT_TRUE(queue.Next(taken) && queue.Next(taken));
  });
  EXPECT_TRUE(queue.AwaitRoom(std::chrono::seconds(10)));
  decoder.join();
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(queue.Push(piece));
  queue.Abandon();
  EXPECT_TRUE(queue.AwaitRoom(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace orvane
