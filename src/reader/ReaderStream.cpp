#include "reader/ReaderStream.h"

#include "model/CountText.h"
#include "reader/StreamFormat.h"

#include <bit>

namespace orvane {

namespace {

using namespace stream;

// ---- writing

// Stores the low bytes of v at at, least significant first.
void StoreUnsigned(char* at, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutUnsigned(std::string& out, uint64_t v, int bytes) {
  char b[8];
  StoreUnsigned(b, v, bytes);
  out.append(b, static_cast<size_t>(bytes));
}
void PutString(std::string& out, std::string_view s) {
  PutUnsigned(out, s.size(), 4);
  out.append(s);
}
void PutHeader(std::string& out) {
  out.append(kMagic);
  out.push_back(static_cast<char>(kVersion));
}
void PutEnd(std::string& out, uint64_t tables, uint64_t rows) {
  out.push_back(kEndTag);
  PutUnsigned(out, tables, 4);
  PutUnsigned(out, rows, 8);
}

// A value's kind and its fixed-size part go in one append: this runs for every value.
void PutValue(std::string& out, const Value& v) {
  char b[9];
  if (const double* d = std::get_if<double>(&v)) {
    b[0] = static_cast<char>(kNumberKind);
    StoreUnsigned(b + 1, std::bit_cast<uint64_t>(*d), 8);
    out.append(b, 9);
  } else if (const std::string* s = std::get_if<std::string>(&v)) {
    b[0] = static_cast<char>(kTextKind);
    StoreUnsigned(b + 1, s->size(), 4);
    out.append(b, 5);
    out.append(*s);
  } else {
    out.push_back(static_cast<char>(kNullKind));
  }
}

// An output takes the stream in parts of about this size, each ending with a whole piece.
constexpr size_t kSendBytes = size_t{256} << 10;

void StoreCount(std::string& out, size_t at, uint64_t count) {
  StoreUnsigned(out.data() + at, count, 4);
}

std::string TooLarge(size_t maxBytes) {
  return "its tables take more than " + std::to_string(maxBytes >> 20) +
         " MiB, the most a board file may take";
}

bool IsGoodName(std::string_view s, const StreamLimits& caps) {
  return !s.empty() && s.size() <= caps.maxNameBytes && IsValidUtf8(s);
}

// message as a valid, non-empty UTF-8 text of bounded length.
std::string CleanMessage(const std::string& message) {
  constexpr size_t kMaxMessage = 4096;
  std::string out;
  for (size_t i = 0; i < message.size() && out.size() < kMaxMessage; ++i) {
    size_t len = 1;
    while (len <= 4 && !IsValidUtf8(std::string_view(message).substr(i, len))) ++len;
    if (len > 4 || i + len > message.size()) {
      out.push_back('?');
    } else {
      out.append(message, i, len);
      i += len - 1;
    }
  }
  return out.empty() ? "the board reader gave no reason" : out;
}

void PutError(std::string& out, const std::string& message) {
  out.push_back(kErrorTag);
  PutString(out, CleanMessage(message));
}

}  // namespace

StreamEncoder::StreamEncoder(const StreamLimits& limits, StreamOutput output)
    : caps_(limits), output_(std::move(output)) {
  PutHeader(out_);
}

// What was sent stays sent; the table begun since is dropped.
bool StreamEncoder::Fail(std::string problem) {
  problem_ = std::move(problem);
  if (run_) return false;  // the rows before it are its table's
  out_.clear();
  out_.shrink_to_fit();
  return false;
}

// Sent only where a piece or a table ends, so that what was sent is always a stream an
// error record may follow.
void StreamEncoder::Send() {
  if (!out_.empty() && !output_(out_)) {
    Fail("the stream could not be written");
    return;
  }
  written_ += out_.size();
  out_.clear();
  sentTables_ = tables_;
  sentRows_ = rows_;
}

bool StreamEncoder::CheckCounts(uint64_t rows, size_t columns) {
  if (rows > caps_.maxRows - rows_)
    return Fail("it holds more than " + CountText(caps_.maxRows) +
                " rows, the most a board file may hold");
  if (rows * columns > caps_.maxValues - values_)
    return Fail("it holds more than " + CountText(caps_.maxValues) +
                " values (rows times columns), the most a board file may hold");
  return true;
}

bool StreamEncoder::BeginTable(std::string_view name, const std::vector<Column>& columns,
                               std::optional<uint64_t> rows) {
  const StreamLimits& caps = caps_;
  if (!problem_.empty()) return false;
  if (tables_ >= caps.maxTables) return Fail("it holds too many tables");
  if (!IsGoodName(name, caps)) return Fail("a table name is empty, too long or not valid Unicode");
  tableName_ = name;
  if (columns.empty() || columns.size() > caps.maxColumns)
    return Fail("table " + tableName_ + " has no columns or too many");
  for (const Column& c : columns) {
    if (!IsGoodName(c.name, caps))
      return Fail("a column name of table " + tableName_ +
                  " is empty, too long or not valid Unicode");
    if (!IsKnownColumnType(static_cast<uint8_t>(c.type)))
      return Fail("column " + c.name + " of table " + tableName_ +
                  " has a type that cannot be read");
  }
  if (rows && !CheckCounts(*rows, columns.size())) return false;
  columns_ = columns;
  statedRows_ = rows;
  out_.push_back(kTableTag);
  PutString(out_, name);
  PutUnsigned(out_, columns.size(), 4);
  for (const Column& c : columns) {
    PutString(out_, c.name);
    out_.push_back(static_cast<char>(c.type));
  }
  rowCountAt_ = out_.size();
  PutUnsigned(out_, rows.value_or(0), 4);
  tableRows_ = 0;
  pieceRows_ = 0;
  ++tables_;
  return true;
}

// Why value v of the current row's column cannot be streamed, or "" when it can.
std::string StreamEncoder::BadValue(const Value& v, size_t column) const {
  const std::string* s = std::get_if<std::string>(&v);
  if (s == nullptr) return {};
  const size_t maxText = caps_.maxTextBytes;
  const std::string place = " (table " + tableName_ + ", column " + columns_[column].name +
                            ", row " + std::to_string(tableRows_ + 1) + ")";
  if (s->size() > maxText)
    return "a text is longer than " + std::to_string(maxText) + " bytes" + place;
  if (!IsValidUtf8(*s)) return "a text is not valid Unicode" + place;
  return {};
}

bool StreamEncoder::AddRow(const std::vector<Value>& row) {
  const StreamLimits& caps = caps_;
  if (!problem_.empty()) return false;
  if (row.size() != columns_.size())
    return Fail("row " + std::to_string(tableRows_ + 1) + " of table " + tableName_ +
                " has the wrong length");
  if (statedRows_ && tableRows_ == *statedRows_)
    return Fail("table " + tableName_ + " has more rows than it was said to have");
  if (!statedRows_ && !CheckCounts(1, row.size())) return false;
  if (pieceRows_ == 0) {
    out_.push_back(kPieceTag);
    pieceCountAt_ = out_.size();
    PutUnsigned(out_, 0, 4);
  }
  for (size_t c = 0; c < row.size(); ++c) {
    const std::string* s = std::get_if<std::string>(&row[c]);
    if (s != nullptr && (s->size() > caps.maxTextBytes || !IsValidUtf8(*s)))
      return Fail(BadValue(row[c], c));
    PutValue(out_, row[c]);
  }
  if (written_ + out_.size() > caps.maxBytes) return Fail(TooLarge(caps.maxBytes));
  ++tableRows_;
  ++rows_;
  values_ += row.size();
  if (++pieceRows_ == kPieceRows) {
    ClosePiece();
    if (output_ && statedRows_ && out_.size() >= kSendBytes) Send();
  }
  return problem_.empty();
}

void StreamEncoder::ClosePiece() {
  if (pieceRows_ != 0) StoreCount(out_, pieceCountAt_, pieceRows_);
  pieceRows_ = 0;
}

void StreamEncoder::EndTable() {
  if (!problem_.empty()) return;
  ClosePiece();
  if (statedRows_ && tableRows_ != *statedRows_) {
    Fail("table " + tableName_ + " has fewer rows than it was said to have");
    return;
  }
  if (!statedRows_) StoreCount(out_, rowCountAt_, tableRows_);
  statedRows_.reset();
  if (output_) Send();
}

StreamEncoder StreamEncoder::RunFrom(uint64_t firstRow) const {
  StreamEncoder run(caps_);
  run.out_.clear();
  run.run_ = true;
  run.tableName_ = tableName_;
  run.columns_ = columns_;
  run.statedRows_ = statedRows_;
  run.tableRows_ = firstRow;
  return run;
}

bool StreamEncoder::AddRun(StreamEncoder& run) {
  if (!problem_.empty()) return false;
  if (!statedRows_ || pieceRows_ != 0 || run.tableRows_ - run.rows_ != tableRows_)
    return Fail("the rows of table " + tableName_ + " were encoded out of their order");
  run.ClosePiece();
  out_.append(run.out_);
  tableRows_ = run.tableRows_;
  rows_ += run.rows_;
  values_ += run.values_;
  if (written_ + out_.size() > caps_.maxBytes) return Fail(TooLarge(caps_.maxBytes));
  if (!run.problem_.empty()) return Fail(run.problem_);
  if (output_ && out_.size() >= kSendBytes) Send();
  return true;
}

std::string StreamEncoder::Finish() {
  if (!problem_.empty()) return FinishWithError("the file cannot be read: " + problem_);
  PutEnd(out_, tables_, rows_);
  if (written_ + out_.size() > caps_.maxBytes)
    return FinishWithError("the file cannot be read: " + TooLarge(caps_.maxBytes));
  return std::move(out_);
}

std::string StreamEncoder::FinishWithError(const std::string& message) {
  out_.clear();
  if (written_ == 0) return EncodeError(message);
  std::string rest;
  PutError(rest, message);
  PutEnd(rest, sentTables_, sentRows_);
  return rest;
}

std::string EncodeTables(const Tables& tables) {
  StreamEncoder encoder;
  for (const Table& t : tables) {
    if (!encoder.BeginTable(t.name, t.columns)) break;
    for (const auto& row : t.rows)
      if (!encoder.AddRow(row)) break;
    encoder.EndTable();
  }
  return encoder.Finish();
}

std::string EncodeError(const std::string& message) {
  std::string out;
  PutHeader(out);
  PutError(out, message);
  PutEnd(out, 0, 0);
  return out;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {  // the common case, ASCII
      ++i;
      continue;
    }
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    unsigned char c = b(0);
    size_t len = (c >= 0xC2 && c <= 0xDF)   ? 2
                 : (c >= 0xE0 && c <= 0xEF) ? 3
                 : (c >= 0xF0 && c <= 0xF4) ? 4
                                            : 0;
    if (len == 0 || i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if ((b(k) & 0xC0) != 0x80) return false;
    // The second byte's range rules out overlong forms, surrogates and code points above
    // U+10FFFF.
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) > 0x8F))
      return false;
    i += len;
  }
  return true;
}

}  // namespace orvane
