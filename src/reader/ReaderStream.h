#pragma once
// The stream in which the board reader process hands the tables of a board file to the
// viewer. All integers are little-endian; a string is a u32 byte length and UTF-8 bytes.
//
//   header   "OVRS" u8 version (2)
//   table    'T' string name, u32 columns, columns × (string name, u8 type), u32 rows,
//            then its rows in pieces
//   piece    'R' u32 n, n × columns × value: the next 1024 rows of the table, or all that
//            are left (its last piece); a table of no rows has none
//   value    u8 0 NULL | u8 1 and the 8 bytes of an IEEE double | u8 2 string
//   error    'E' string message (the file could not be read; it may follow the tables and
//            pieces sent before the reader failed, cutting a table short, and only the end
//            marker follows it)
//   end      'Z' u32 number of tables begun, u64 number of rows sent; nothing follows
//
// The decoder treats the bytes as untrusted: every length and count is checked against
// caps and against the bytes that may still come before anything is allocated, and each
// piece against the rows its table's header counts. It takes the bytes as they arrive
// (reader/StreamInput.h), so a reader may write a table's pieces as it reads them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <functional>
#include <memory>
#include <optional>

#include "model/Result.h"
#include "model/Table.h"
#include "reader/StreamInput.h"

namespace orvane {

// Caps on what a stream may hold, generous for the largest healthy board (2 million pins
// and their nails).
struct StreamLimits {
  size_t maxBytes = size_t{512} << 20;  // the whole stream
  size_t maxTables = 16;
  size_t maxColumns = 255;                 // per table, Jet's own maximum
  size_t maxNameBytes = 256;               // table and column names
  size_t maxTextBytes = size_t{64} << 10;  // one text value or the error message
  uint64_t maxRows = 8'000'000;            // over all tables
  uint64_t maxValues = 32'000'000;         // over all tables, rows × columns
  // Not a cap: the threads that decode a sink's row blocks; 0 as many as the machine
  // spares, 1 none beside the decoding one (the rows in sequence).
  unsigned decodeThreads = 0;
};

// The caps on a stream of any table of a file, as `ovdtool dump` reads it: long values
// (memos, OLE objects) of up to 256 MiB, and tables larger than a board's.
inline StreamLimits TableDumpLimits() {
  StreamLimits limits;
  limits.maxBytes = size_t{1} << 30;
  limits.maxTextBytes = size_t{256} << 20;
  limits.maxRows = 100'000'000;
  limits.maxValues = 1'000'000'000;
  return limits;
}

// Exit statuses of the reader process. It exits 0 whenever it wrote a whole stream, an
// error record included.
inline constexpr int kReaderExitUsage = 2;        // not given exactly one file
inline constexpr int kReaderExitOutOfMemory = 4;  // an allocation failed
inline constexpr int kReaderExitNoStream = 5;     // the stream could not be written

// Where an encoder sends what it has encoded; false when it cannot be written.
using StreamOutput = std::function<bool(std::string_view)>;

// Builds a stream table by table and row by row, so that a reader can encode rows as it
// reads them without holding its tables. It checks what EncodeTables checks; after the
// first problem it takes nothing more and Finish gives the stream of that error. With an
// output, what is encoded goes there a few hundred KiB at a time, always ending with a
// whole piece or table, and Finish gives the rest of the stream: an error then follows
// what was sent, which may cut a table short.
class StreamEncoder {
 public:
  explicit StreamEncoder(const StreamLimits& limits = {}, StreamOutput output = {});

  // Room for about bytes of stream, to spare regrowing it.
  void Reserve(size_t bytes) { out_.reserve(std::min(bytes, caps_.maxBytes)); }

  // Starts a table. False when its name or columns cannot be streamed, or its rows
  // would exceed a cap. Given the number of its rows, its pieces go to the output as they
  // fill; without it, the whole table goes there once it ends.
  bool BeginTable(std::string_view name, const std::vector<Column>& columns,
                  std::optional<uint64_t> rows = std::nullopt);
  // Adds a row of the table begun last: one value per column. False when it cannot be
  // streamed (wrong length, a text too long or not UTF-8, a cap reached).
  bool AddRow(const std::vector<Value>& row);
  // Ends the table begun last; a problem when it had fewer rows than it was said to have.
  void EndTable();

  // For the rows of the table begun last (given the number of its rows) encoded on several
  // threads: an encoder of its rows from firstRow (a multiple of the rows of a piece) on,
  // to which AddRow adds them as it would here. AddRun then takes the rows it encoded, in
  // the table's order, or its first problem after them, as AddRow would have met it.
  StreamEncoder RunFrom(uint64_t firstRow) const;
  bool AddRun(StreamEncoder& run);

  // The whole stream (or its rest): the tables, or the error record of the first problem.
  std::string Finish();
  // The stream (or its rest) ending in the error message instead: the table begun last is
  // dropped, what was sent stays.
  std::string FinishWithError(const std::string& message);

 private:
  bool Fail(std::string problem);
  bool CheckCounts(uint64_t rows, size_t columns);
  void ClosePiece();
  void Send();
  std::string BadValue(const Value& v, size_t column) const;

  StreamLimits caps_;
  StreamOutput output_;
  std::string out_, problem_, tableName_;
  std::vector<Column> columns_;
  std::optional<uint64_t> statedRows_;  // of the current table, when given
  size_t rowCountAt_ = 0;               // where the current table's row count goes
  size_t pieceCountAt_ = 0;             // where the open piece's row count goes
  uint64_t pieceRows_ = 0;              // of the open piece; 0 when none is open
  bool run_ = false;                    // a run of rows (RunFrom): no header, kept on a problem
  uint64_t tables_ = 0, tableRows_ = 0, rows_ = 0, values_ = 0;
  uint64_t written_ = 0, sentTables_ = 0, sentRows_ = 0;  // what went to output_
};

// The stream of the tables. A text that is not valid UTF-8, an unknown column type, a row
// whose length differs from its table's columns or anything beyond the default
// StreamLimits gives the stream of an error instead, naming the place.
std::string EncodeTables(const Tables& tables);

// The stream of an error: the file could not be read, for the reason in message.
std::string EncodeError(const std::string& message);

// Decodes a whole stream. Gives the tables; the reader's message when the stream holds an
// error record; or an Error saying the reader's output is not valid for any truncation,
// unknown tag, bad UTF-8, exceeded cap, count mismatch, missing end marker or trailing
// bytes. A pure function of its arguments.
Result<Tables> DecodeReaderStream(std::string_view bytes, const StreamLimits& limits = {});

// What a sink makes of the rows of one block on a decoding thread (StreamRowSink::Prepare).
struct BlockWork {
  virtual ~BlockWork() = default;
};

// The rows of one block of a table, in the stream's order.
struct RowBlock {
  uint64_t first = 0;  // the index of its first row in the table, from 0
  std::vector<std::vector<Value>> rows;
  std::unique_ptr<BlockWork> work;  // what Prepare made of them, if anything
};

// Takes the rows of a stream as they are decoded, instead of the tables keeping them.
class StreamRowSink {
 public:
  virtual ~StreamRowSink() = default;
  // A table begins: its name and columns, and how many rows follow.
  virtual void BeginTable(const Table& header, uint64_t rows) = 0;
  // The next row of the table begun last, one value per column; the sink may take its
  // values. False stops the decoding.
  virtual bool Row(std::vector<Value>& row) = 0;
  // Runs on the thread that decoded a block of the table begun last, as soon as it is
  // decoded, on several blocks at once: the work on its rows that needs no other row. It
  // may take the rows and leave its work in block.work instead.
  virtual void Prepare(RowBlock& /*block*/) const {}
  // The next block, in the stream's order, on the thread that began the table: by default
  // each of its rows to Row. False stops the decoding.
  virtual bool Block(RowBlock& block) {
    for (auto& row : block.rows)
      if (!Row(row)) return false;
    return true;
  }
  // The table begun last has had all its rows, before the decoding waits for what follows.
  virtual void EndTable() {}
};

// Decodes as DecodeReaderStream does, handing each row to sink: the tables given hold no
// rows. When the sink stops the decoding, what is given is an Error of no meaning. The rows
// of a table are decoded a block at a time on threads of their own (limits.decodeThreads)
// and handed over in order, so the sink sees what a decoding in sequence gives.
Result<Tables> DecodeReaderStream(std::string_view bytes, StreamRowSink& sink,
                                  const StreamLimits& limits = {});
// The same over bytes taken from input as they come; it ends once input has ended.
Result<Tables> DecodeReaderStream(ByteSource& input, StreamRowSink& sink,
                                  const StreamLimits& limits = {});

// True when s is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool IsValidUtf8(std::string_view s);

}  // namespace orvane
