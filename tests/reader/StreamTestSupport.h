#pragma once
// What the tests of the reader stream share: comparing tables bit for bit, a table of many
// rows, and a decoding of a stream's bytes handed over in pieces, as a pipe brings them.

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <thread>

#include "reader/ReaderStream.h"

namespace orvane::test {

// Values compared bit for bit, so that -0.0 and 0.0 differ and NaN equals itself.
inline bool SameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (const double* d = std::get_if<double>(&a))
    return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
  return a == b;
}

inline void ExpectSameTables(const Tables& want, const Tables& got) {
  ASSERT_EQ(want.size(), got.size());
  for (size_t t = 0; t < want.size(); ++t) {
    EXPECT_EQ(want[t].name, got[t].name);
    ASSERT_EQ(want[t].columns.size(), got[t].columns.size());
    for (size_t c = 0; c < want[t].columns.size(); ++c) {
      EXPECT_EQ(want[t].columns[c].name, got[t].columns[c].name);
      EXPECT_EQ(want[t].columns[c].type, got[t].columns[c].type);
    }
    ASSERT_EQ(want[t].rows.size(), got[t].rows.size());
    for (size_t r = 0; r < want[t].rows.size(); ++r)
      for (size_t c = 0; c < want[t].columns.size(); ++c)
        EXPECT_TRUE(SameValue(want[t].rows[r][c], got[t].rows[r][c]))
            << want[t].name << " row " << r << " column " << c;
  }
}

// Collects what a decoding hands its sink.
struct Collected : StreamRowSink {
  Tables tables;
  void BeginTable(const Table& header, uint64_t) override {
    tables.push_back({header.name, header.columns, {}});
  }
  bool Row(std::vector<Value>& row) override {
    tables.back().rows.push_back(row);
    return true;
  }
};

// A pin table of rows texts and numbers, every 7th text NULL.
inline Table ManyRows(size_t rows) {
  Table t{"pin", {{"X", ColumnType::Double}, {"Name", ColumnType::Text}}, {}};
  for (size_t i = 0; i < rows; ++i)
    t.rows.push_back(
        {static_cast<double>(i) / 3, i % 7 == 0 ? Value(Null{}) : Value("P" + std::to_string(i))});
  return t;
}

// The bytes of a stream in pieces of n, from a thread of their own, as the pipe brings them.
inline Result<Tables> DecodedInPieces(const std::string& stream, size_t n, StreamLimits limits,
                                      size_t stopAt = std::string::npos) {
  StreamQueue queue(limits.maxBytes);
  std::thread feeder([&] {
    for (size_t at = 0; at < std::min(stream.size(), stopAt); at += n)
      if (!queue.Push(std::string_view(stream).substr(at, std::min(n, stopAt - at)))) break;
    queue.Close();
  });
  Collected sink;
  Result<Tables> got = DecodeReaderStream(queue, sink, limits);
  feeder.join();
  if (got) got = std::move(sink.tables);
  return got;
}

}  // namespace orvane::test
