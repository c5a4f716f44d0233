// The viewer's side of the reader stream: its bytes decoded as untrusted input, as they
// arrive. For a sink, a table's rows are cut into blocks of whole values on this thread and
// the blocks decoded into rows on a few threads of their own, handed to the sink in order.

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "model/CountText.h"
#include "reader/ReaderStream.h"
#include "reader/StreamFormat.h"
#include "reader/WorkerPool.h"

namespace orvane {

namespace {

using namespace stream;

uint64_t LittleEndian(std::string_view b) {
  uint64_t v = 0;
  for (size_t i = b.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[i]);
  return v;
}

// The stream's bytes taken in order from its source, each run of them in one view even
// where it spans two pieces.
class Input {
 public:
  explicit Input(ByteSource& source) : source_(source) {}

  // The next n bytes, valid until the next call; false when the stream ends first.
  bool Take(size_t n, std::string_view& out) {
    if (rest_.size() >= n) {
      out = rest_.substr(0, n);
      rest_.remove_prefix(n);
      return true;
    }
    return Gather(n, out);
  }

  // The next byte, left in place; false at the end.
  bool Peek(char& c) {
    if (rest_.empty() && !source_.Next(rest_)) return false;
    c = rest_[0];
    return true;
  }

  bool AtEnd() {
    char c = 0;
    return !Peek(c);
  }

  // The bytes at hand in one view, without waiting for more; Skip takes n of them.
  std::string_view AtHand() const { return rest_; }
  void Skip(size_t n) { rest_.remove_prefix(n); }

  // The most bytes that may follow.
  uint64_t Left() const { return rest_.size() + source_.Bound(); }

 private:
  bool Gather(size_t n, std::string_view& out) {
    spill_.assign(rest_);
    rest_ = {};
    std::string_view piece;
    while (spill_.size() < n) {
      if (!source_.Next(piece)) return false;
      const size_t need = n - spill_.size();
      spill_.append(piece.substr(0, need));
      if (piece.size() > need) rest_ = piece.substr(need);
    }
    out = spill_;
    return true;
  }

  ByteSource& source_;
  std::string_view rest_;
  std::string spill_;
};

// The rows of a block, from its values as the framing cut them; stops at the first text
// that is not UTF-8, with the rows before it.
struct DecodedBlock {
  RowBlock block;
  bool badText = false;
};

DecodedBlock DecodeBlock(const std::string& bytes, size_t values, size_t columns) {
  DecodedBlock decoded;
  std::vector<std::vector<Value>>& rows = decoded.block.rows;
  rows.reserve(values / columns + 1);
  std::string_view rest = bytes;
  std::vector<Value> row;
  for (size_t i = 0; i < values; ++i) {
    if (row.empty()) row.reserve(columns);
    const uint8_t kind = static_cast<uint8_t>(rest[0]);
    if (kind == kNumberKind) {
      row.emplace_back(std::bit_cast<double>(LittleEndian(rest.substr(1, 8))));
      rest.remove_prefix(9);
    } else if (kind == kTextKind) {
      const size_t len = static_cast<size_t>(LittleEndian(rest.substr(1, 4)));
      const std::string_view text = rest.substr(5, len);
      if (!IsValidUtf8(text)) {
        decoded.badText = true;
        return decoded;
      }
      row.emplace_back(std::in_place_type<std::string>, text);
      rest.remove_prefix(5 + len);
    } else {
      row.emplace_back(Null{});
      rest.remove_prefix(1);
    }
    if (row.size() == columns) rows.push_back(std::move(row)), row.clear();
  }
  return decoded;
}

// A block to decode and prepare for its sink: by a worker, or by the thread that wants its
// rows should no worker have begun it by then, so that a worker late on a busy machine
// never holds the rows up.
struct PendingBlock {
  PendingBlock(std::string b, size_t v, size_t c, uint64_t f, const StreamRowSink& s)
      : bytes(std::move(b)), values(v), columns(c), first(f), sink(s) {}
  bool Claim() { return !claimed.exchange(true); }
  DecodedBlock Decode() const {
    DecodedBlock decoded = DecodeBlock(bytes, values, columns);
    decoded.block.first = first;
    sink.Prepare(decoded.block);
    return decoded;
  }
  void Run() {
    try {
      done.set_value(Decode());
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  }

  std::string bytes;
  size_t values, columns;
  uint64_t first;
  const StreamRowSink& sink;
  std::atomic<bool> claimed{false};
  std::promise<DecodedBlock> done;
};
using Pending = std::shared_ptr<PendingBlock>;

// Reads one stream; the first problem found is kept and ends the decoding.
class StreamDecoder {
 public:
  StreamDecoder(ByteSource& source, const StreamLimits& limits, StreamRowSink* sink)
      : in_(source), limits_(limits), sink_(sink) {}

  Result<Tables> Run() {
    Tables tables;
    std::string message;
    bool done = CheckSize() && Header() && Records(tables, message);
    if (!done) return Error{"the board reader's output is not valid: " + problem_};
    if (!message.empty()) return Error{message};
    return tables;
  }

 private:
  static constexpr size_t kBlockRows = 2048;

  bool Fail(const std::string& what) {
    problem_ = what;
    return false;
  }

  bool Take(size_t n, std::string_view& out) { return in_.Take(n, out) || Fail("it is cut short"); }

  bool Unsigned(int bytes, uint64_t& v) {
    std::string_view b;
    if (!Take(static_cast<size_t>(bytes), b)) return false;
    v = LittleEndian(b);
    return true;
  }

  // A length-prefixed UTF-8 string, left in place; only a text value may be empty.
  bool View(size_t maxBytes, const char* what, std::string_view& out, bool mayBeEmpty = false) {
    uint64_t len = 0;
    if (!Unsigned(4, len)) return false;
    if (len == 0 && !mayBeEmpty) return Fail(std::string("a ") + what + " is empty");
    if (len > maxBytes) return Fail(std::string("a ") + what + " is longer than its limit");
    if (!Take(static_cast<size_t>(len), out)) return false;
    if (!IsValidUtf8(out)) return Fail(std::string("a ") + what + " is not valid UTF-8");
    return true;
  }

  bool String(size_t maxBytes, const char* what, std::string& out) {
    std::string_view b;
    if (!View(maxBytes, what, b)) return false;
    out.assign(b);
    return true;
  }

  bool CheckSize() { return in_.Left() <= limits_.maxBytes || Fail("it is larger than its limit"); }

  bool Header() {
    if (in_.AtEnd()) return Fail("it is empty");
    std::string_view magic;
    uint64_t version = 0;
    if (!Take(kMagic.size(), magic) || magic != kMagic)
      return Fail("it does not start with the stream header");
    if (!Unsigned(1, version) || version != kVersion) return Fail("it has an unknown version");
    return true;
  }

  // Tables, then the end marker; an error record (the reader failed) may come after the
  // tables and pieces it sent, cutting a table short, and only the end marker follows it.
  bool Records(Tables& tables, std::string& message) {
    for (;;) {
      uint64_t tag = 0;
      if (in_.AtEnd()) return Fail("it ends without its end marker");
      Unsigned(1, tag);
      if (tag == kEndTag) return End(tables);
      if (tag == kErrorTag) {
        if (!ErrorRecord(message)) return false;
        continue;
      }
      if (tag == kPieceTag) return Fail("a table holds more rows than its header counts");
      if (tag != kTableTag) return Fail("it holds an unknown record");
      if (tables.size() >= limits_.maxTables) return Fail("it holds too many tables");
      if (!TableRecord(tables.emplace_back())) {
        if (!problem_.empty() || errorMessage_.empty()) return false;
        message = errorMessage_;  // the table was cut short by the reader's error
      }
    }
  }

  bool ErrorRecord(std::string& message) {
    if (!String(limits_.maxTextBytes, "message", message)) return false;
    char next = 0;
    return (in_.Peek(next) && next == kEndTag) || Fail("an error record is not the last");
  }

  // Opens the next piece of the table t, whose rows are not all in pieces yet. False, with
  // no problem, when the reader's error record comes instead (errorMessage_).
  bool NextPiece(const Table& t) {
    uint64_t tag = 0, rows = 0;
    if (!Unsigned(1, tag)) return false;
    if (tag == kErrorTag) {
      ErrorRecord(errorMessage_);  // false either way: a problem, or the reader's error
      return false;
    }
    if (tag != kPieceTag)
      return Fail("table " + t.name + " ends before the rows its header counts");
    if (!Unsigned(4, rows)) return false;
    if (rows != std::min(kPieceRows, tableRowsLeft_))
      return Fail("a piece of table " + t.name + " does not hold the rows it should");
    tableRowsLeft_ -= rows;
    sentRows_ += rows;
    pieceValues_ = rows * t.columns.size();
    return true;
  }

  bool TableRecord(Table& t) {
    uint64_t columns = 0;
    if (!String(limits_.maxNameBytes, "table name", t.name) || !Unsigned(4, columns)) return false;
    if (columns == 0 || columns > limits_.maxColumns)
      return Fail("table " + t.name + " has no columns or too many");
    t.columns.resize(static_cast<size_t>(columns));
    for (Column& c : t.columns) {
      uint64_t type = 0;
      if (!String(limits_.maxNameBytes, "column name", c.name) || !Unsigned(1, type)) return false;
      if (!IsKnownColumnType(static_cast<uint8_t>(type)))
        return Fail("column " + c.name + " has an unknown type");
      c.type = static_cast<ColumnType>(type);
    }
    return Rows(t);
  }

  bool Rows(Table& t) {
    uint64_t rows = 0;
    if (!Unsigned(4, rows)) return false;
    uint64_t values = rows * t.columns.size();  // both below 2^32: no overflow
    // Every value takes at least one byte, so a count the bytes still to come cannot hold
    // is refused before anything is allocated for it.
    if (rows > limits_.maxRows - rows_)
      return Fail("it holds more rows than its limit of " + CountText(limits_.maxRows));
    if (values > limits_.maxValues - values_)
      return Fail("it holds more values than its limit of " + CountText(limits_.maxValues) +
                  " (rows times columns)");
    if (values > in_.Left()) return Fail("table " + t.name + " claims more rows than it holds");
    rows_ += rows;
    values_ += values;
    tableRowsLeft_ = rows;
    pieceValues_ = 0;
    if (sink_ != nullptr) return RowsToSink(t, rows);
    t.rows.resize(static_cast<size_t>(rows));
    for (auto& row : t.rows) {
      if (pieceValues_ == 0 && !NextPiece(t)) return false;
      pieceValues_ -= t.columns.size();
      row.reserve(t.columns.size());
      for (size_t c = 0; c < t.columns.size(); ++c)
        if (!AppendValue(row)) return false;
    }
    return true;
  }

  // Each value is made in its place in the row.
  bool AppendValue(std::vector<Value>& row) {
    uint64_t kind = 0, bits = 0;
    std::string_view text;
    if (!Unsigned(1, kind)) return false;
    if (kind == kNullKind) {
      row.emplace_back(Null{});
    } else if (kind == kNumberKind) {
      if (!Unsigned(8, bits)) return false;
      row.emplace_back(std::bit_cast<double>(bits));
    } else if (kind == kTextKind) {
      if (!View(limits_.maxTextBytes, "text", text, true)) return false;
      row.emplace_back(std::in_place_type<std::string>, text);
    } else {
      return Fail("it holds a value of an unknown kind");
    }
    return true;
  }

  // ---- the rows of a table for a sink, a block at a time

  // The bytes of the next value appended to block; checks all but a text's UTF-8.
  bool FrameValue(std::string& block) {
    std::string_view b;
    if (!Take(1, b)) return false;
    const auto kind = static_cast<uint8_t>(b[0]);
    block.push_back(b[0]);
    if (kind == kNullKind) return true;
    if (kind == kNumberKind) return Take(8, b) && (block.append(b), true);
    if (kind != kTextKind) return Fail("it holds a value of an unknown kind");
    uint64_t len = 0;
    if (!Take(4, b)) return false;
    block.append(b);
    len = LittleEndian(b);
    if (len > limits_.maxTextBytes) return Fail("a text is longer than its limit");
    return Take(static_cast<size_t>(len), b) && (block.append(b), true);
  }

  // Appends the next values of table t to block, up to total of them, opening its pieces
  // as they come: those that lie whole in the bytes at hand in one scan, any other (and any
  // fault) through FrameValue.
  bool FrameValues(const Table& t, std::string& block, size_t& framed, size_t total) {
    while (framed < total) {
      if (pieceValues_ == 0 && !NextPiece(t)) return false;
      const size_t end =
          framed + static_cast<size_t>(std::min<uint64_t>(total - framed, pieceValues_));
      const size_t start = framed;
      const std::string_view hand = in_.AtHand();
      size_t at = 0;
      for (; framed < end && at < hand.size(); ++framed) {
        const auto kind = static_cast<uint8_t>(hand[at]);
        size_t len = kind == kNullKind ? 1 : kind == kNumberKind ? 9 : 0;
        if (kind == kTextKind && at + 5 <= hand.size()) {
          const uint64_t text = LittleEndian(hand.substr(at + 1, 4));
          if (text <= limits_.maxTextBytes) len = 5 + static_cast<size_t>(text);
        }
        if (len == 0 || at + len > hand.size()) break;
        at += len;
      }
      block.append(hand.substr(0, at));
      in_.Skip(at);
      pieceValues_ -= framed - start;
      if (framed < end) {
        if (!FrameValue(block)) return false;
        ++framed;
        --pieceValues_;
      }
    }
    return true;
  }

  // Hands the rows of the oldest block to the sink, then its problem, if any.
  bool Deliver(const Pending& pending) {
    DecodedBlock decoded = pending->Claim() ? pending->Decode() : pending->done.get_future().get();
    if (!sink_->Block(decoded.block)) return Fail("the reading stopped");
    return !decoded.badText || Fail("a text is not valid UTF-8");
  }

  unsigned Workers() const {
    if (limits_.decodeThreads != 0) return limits_.decodeThreads;
    return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
  }

  // Blocks cut here, decoded by the pool and given to the sink in the stream's order: the
  // rows, and the first problem, are those a decoding in sequence meets.
  bool RowsToSink(const Table& t, uint64_t rows) {
    sink_->BeginTable(t, rows);
    const size_t columns = t.columns.size();
    if (!pool_ && rows > kBlockRows && Workers() > 1) pool_.emplace(Workers());
    std::deque<Pending> pending;
    const size_t window = pool_ ? Workers() + 1 : 1;
    for (uint64_t done = 0; done < rows || !pending.empty();) {
      if (done == rows || pending.size() >= window) {
        if (!Deliver(pending.front())) return false;
        pending.pop_front();
        continue;
      }
      const size_t n = static_cast<size_t>(std::min<uint64_t>(kBlockRows, rows - done));
      std::string block;
      size_t framed = 0;
      if (!FrameValues(t, block, framed, n * columns)) {  // what came before goes first
        const std::string problem = problem_;
        pending.push_back(Decode(std::move(block), framed, columns, done));
        for (auto& p : pending)
          if (!Deliver(p)) return false;
        return problem.empty() ? false : Fail(problem);  // no problem: the reader's error
      }
      pending.push_back(Decode(std::move(block), framed, columns, done));
      done += n;
    }
    sink_->EndTable();
    return true;
  }

  Pending Decode(std::string block, size_t values, size_t columns, uint64_t first) {
    auto pending = std::make_shared<PendingBlock>(std::move(block), values, columns, first, *sink_);
    if (pool_)
      pool_->Submit([pending] {
        if (pending->Claim()) pending->Run();
      });
    return pending;
  }

  bool End(const Tables& tables) {
    uint64_t tableCount = 0, rowCount = 0;
    if (!Unsigned(4, tableCount) || !Unsigned(8, rowCount)) return false;
    if (tableCount != tables.size() || rowCount != sentRows_)
      return Fail("its end marker does not match what came before it");
    return in_.AtEnd() || Fail("bytes follow its end marker");
  }

  Input in_;
  const StreamLimits& limits_;
  StreamRowSink* sink_;             // nullptr: the tables keep their rows
  uint64_t rows_ = 0, values_ = 0;  // that the headers count
  uint64_t sentRows_ = 0;           // in pieces
  uint64_t tableRowsLeft_ = 0;      // of the current table, not yet in a piece
  uint64_t pieceValues_ = 0;        // left in the open piece
  std::string problem_;
  std::string errorMessage_;        // of the error record that cut a table short
  std::optional<WorkerPool> pool_;  // made for the first table of several blocks
};

}  // namespace

Result<Tables> DecodeReaderStream(std::string_view bytes, const StreamLimits& limits) {
  WholeStream whole(bytes);
  return StreamDecoder(whole, limits, nullptr).Run();
}

Result<Tables> DecodeReaderStream(std::string_view bytes, StreamRowSink& sink,
                                  const StreamLimits& limits) {
  WholeStream whole(bytes);
  return StreamDecoder(whole, limits, &sink).Run();
}

Result<Tables> DecodeReaderStream(ByteSource& input, StreamRowSink& sink,
                                  const StreamLimits& limits) {
  return StreamDecoder(input, limits, &sink).Run();
}

}  // namespace orvane
