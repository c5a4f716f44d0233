#include "reader/ReaderStream.h"

#include "model/CountText.h"

#include <bit>

namespace orvane {

namespace {

constexpr std::string_view kStreamMagic = "OVRS";
constexpr uint8_t kStreamVersion = 1;
constexpr char kTableTag = 'T', kErrorTag = 'E', kEndTag = 'Z';
constexpr uint8_t kNullKind = 0, kNumberKind = 1, kTextKind = 2;

bool IsKnownColumnType(uint8_t t) {
  switch (static_cast<ColumnType>(t)) {
    case ColumnType::Boolean:
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Money:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Binary:
    case ColumnType::Ole:
    case ColumnType::Guid:
    case ColumnType::Numeric:
    case ColumnType::BigBinary:
    case ColumnType::Complex:
    case ColumnType::BigInt:
    case ColumnType::ExtDate: return true;
  }
  return false;
}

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
  out.append(kStreamMagic);
  out.push_back(static_cast<char>(kStreamVersion));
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

}  // namespace

StreamEncoder::StreamEncoder(const StreamLimits& limits) : caps_(limits) {
  PutHeader(out_);
}

bool StreamEncoder::Fail(std::string problem) {
  problem_ = std::move(problem);
  out_.clear();
  out_.shrink_to_fit();
  return false;
}

bool StreamEncoder::BeginTable(std::string_view name, const std::vector<Column>& columns) {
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
  columns_ = columns;
  out_.push_back(kTableTag);
  PutString(out_, name);
  PutUnsigned(out_, columns.size(), 4);
  for (const Column& c : columns) {
    PutString(out_, c.name);
    out_.push_back(static_cast<char>(c.type));
  }
  rowCountAt_ = out_.size();
  PutUnsigned(out_, 0, 4);
  tableRows_ = 0;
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
  if (rows_ + 1 > caps.maxRows)
    return Fail("it holds more than " + CountText(caps.maxRows) +
                " rows, the most a board file may hold");
  if (values_ + row.size() > caps.maxValues)
    return Fail("it holds more than " + CountText(caps.maxValues) +
                " values (rows times columns), the most a board file may hold");
  for (size_t c = 0; c < row.size(); ++c) {
    const std::string* s = std::get_if<std::string>(&row[c]);
    if (s != nullptr && (s->size() > caps.maxTextBytes || !IsValidUtf8(*s)))
      return Fail(BadValue(row[c], c));
    PutValue(out_, row[c]);
  }
  if (out_.size() > caps.maxBytes) return Fail(TooLarge(caps.maxBytes));
  ++tableRows_;
  ++rows_;
  values_ += row.size();
  return true;
}

void StreamEncoder::EndTable() {
  if (!problem_.empty()) return;
  for (int i = 0; i < 4; ++i)
    out_[rowCountAt_ + i] = static_cast<char>((tableRows_ >> (8 * i)) & 0xFF);
}

std::string StreamEncoder::Finish() {
  if (!problem_.empty()) return EncodeError("the file cannot be read: " + problem_);
  PutEnd(out_, tables_, rows_);
  if (out_.size() > caps_.maxBytes)
    return EncodeError("the file cannot be read: " + TooLarge(caps_.maxBytes));
  return std::move(out_);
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
  out.push_back(kErrorTag);
  PutString(out, CleanMessage(message));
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

namespace {

// Reads one stream; the first problem found is kept and ends the decoding.
class StreamDecoder {
 public:
  StreamDecoder(std::string_view bytes, const StreamLimits& limits, StreamRowSink* sink)
      : rest_(bytes), limits_(limits), sink_(sink) {}

  Result<Tables> Run() {
    Tables tables;
    std::string message;
    bool done = CheckSize() && Header() && Records(tables, message);
    if (!done) return Error{"the board reader's output is not valid: " + problem_};
    if (!message.empty()) return Error{message};
    return tables;
  }

 private:
  bool Fail(const std::string& what) {
    problem_ = what;
    return false;
  }

  bool Take(size_t n, std::string_view& out) {
    if (rest_.size() < n) return Fail("it is cut short");
    out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
  }

  bool Unsigned(int bytes, uint64_t& v) {
    std::string_view b;
    if (!Take(static_cast<size_t>(bytes), b)) return false;
    v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[i]);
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

  bool CheckSize() {
    return rest_.size() <= limits_.maxBytes || Fail("it is larger than its limit");
  }

  bool Header() {
    if (rest_.empty()) return Fail("it is empty");
    std::string_view magic;
    uint64_t version = 0;
    if (!Take(kStreamMagic.size(), magic) || magic != kStreamMagic)
      return Fail("it does not start with the stream header");
    if (!Unsigned(1, version) || version != kStreamVersion)
      return Fail("it has an unknown version");
    return true;
  }

  bool Records(Tables& tables, std::string& message) {
    for (;;) {
      uint64_t tag = 0;
      if (rest_.empty()) return Fail("it ends without its end marker");
      Unsigned(1, tag);
      if (tag == kEndTag) return End(tables);
      if (tag == kErrorTag) {
        if (!tables.empty()) return Fail("an error record follows tables");
        if (!String(limits_.maxTextBytes, "message", message)) return false;
        if (rest_.empty() || rest_[0] != kEndTag) return Fail("an error record is not the last");
        continue;
      }
      if (tag != kTableTag) return Fail("it holds an unknown record");
      if (tables.size() >= limits_.maxTables) return Fail("it holds too many tables");
      if (!TableRecord(tables.emplace_back())) return false;
    }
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
    // Every value takes at least one byte, so a count the remaining bytes cannot hold is
    // refused before anything is allocated for it.
    if (rows > limits_.maxRows - rows_)
      return Fail("it holds more rows than its limit of " + CountText(limits_.maxRows));
    if (values > limits_.maxValues - values_)
      return Fail("it holds more values than its limit of " + CountText(limits_.maxValues) +
                  " (rows times columns)");
    if (values > rest_.size()) return Fail("table " + t.name + " claims more rows than it holds");
    rows_ += rows;
    values_ += values;
    if (sink_ != nullptr) return RowsToSink(t, rows);
    t.rows.resize(static_cast<size_t>(rows));
    for (auto& row : t.rows) {
      row.reserve(t.columns.size());
      for (size_t c = 0; c < t.columns.size(); ++c)
        if (!AppendValue(row)) return false;
    }
    return true;
  }

  // One row at a time, its room used again for the next.
  bool RowsToSink(const Table& t, uint64_t rows) {
    sink_->BeginTable(t, rows);
    std::vector<Value> row;
    row.reserve(t.columns.size());
    for (uint64_t i = 0; i < rows; ++i) {
      row.clear();
      for (size_t c = 0; c < t.columns.size(); ++c)
        if (!AppendValue(row)) return false;
      if (!sink_->Row(row)) return Fail("the reading stopped");
    }
    return true;
  }

  // Each value is made in its place in the row: this runs for every value of a board.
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

  bool End(const Tables& tables) {
    uint64_t tableCount = 0, rowCount = 0;
    if (!Unsigned(4, tableCount) || !Unsigned(8, rowCount)) return false;
    if (tableCount != tables.size() || rowCount != rows_)
      return Fail("its end marker does not match what came before it");
    return rest_.empty() || Fail("bytes follow its end marker");
  }

  std::string_view rest_;
  const StreamLimits& limits_;
  StreamRowSink* sink_;  // nullptr: the tables keep their rows
  uint64_t rows_ = 0, values_ = 0;
  std::string problem_;
};

}  // namespace

Result<Tables> DecodeReaderStream(std::string_view bytes, const StreamLimits& limits) {
  return StreamDecoder(bytes, limits, nullptr).Run();
}

Result<Tables> DecodeReaderStream(std::string_view bytes, StreamRowSink& sink,
                                  const StreamLimits& limits) {
  return StreamDecoder(bytes, limits, &sink).Run();
}

}  // namespace orvane
