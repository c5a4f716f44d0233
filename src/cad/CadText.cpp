#include "cad/CadText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "reader/ReaderStream.h"

namespace orvane::cad {

void Fail(size_t line, size_t column, std::string what) {
  throw CadFault{line, column, std::move(what)};
}

LineReader::LineReader(std::string_view bytes) : rest_(bytes) {
  if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);  // a byte-order mark
  hasCr_ = std::memchr(rest_.data(), '\r', rest_.size()) != nullptr;
}

std::optional<std::string_view> LineReader::Next() {
  if (rest_.empty()) return std::nullopt;
  ++number_;
  // The line ends at its first LF, or at a CR before it.
  const void* lf = std::memchr(rest_.data(), '\n', rest_.size());
  size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - rest_.data()) : rest_.size();
  if (const void* cr = hasCr_ ? std::memchr(rest_.data(), '\r', end) : nullptr)
    end = static_cast<size_t>(static_cast<const char*>(cr) - rest_.data());
  if (end == rest_.size()) end = std::string_view::npos;
  const std::string_view line = rest_.substr(0, end);
  if (line.size() > kMaxLineBytes)
    Fail(number_, kMaxLineBytes + 1,
         "the line is longer than " + std::to_string(kMaxLineBytes) + " characters");
  if (end == std::string_view::npos) {
    rest_ = {};
  } else {
    const bool crlf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
    rest_.remove_prefix(end + (crlf ? 2 : 1));
  }
  return line;
}

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

}  // namespace

void SplitWords(std::string_view line, size_t lineNumber, std::vector<Word>& words, bool quotes) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    if (line[i] != '"' || !quotes) {
      while (i < line.size() && !IsBlank(line[i])) ++i;
      words.push_back({line.substr(start, i - start), start + 1});
      continue;
    }
    ++i;
    while (i < line.size() && line[i] != '"') i += line[i] == '\\' && i + 1 < line.size() ? 2 : 1;
    if (i >= line.size()) Fail(lineNumber, start + 1, "the quoted text is not closed");
    words.push_back({line.substr(start + 1, i - start - 1), start + 1});
    ++i;
  }
}

namespace {

// Plain decimals of at most 15 digits, such as -12.345, read exactly: the digits and the
// power of ten are both exact doubles, so their quotient is the correctly rounded value,
// as from_chars gives it.
std::optional<double> ShortDecimal(std::string_view text) {
  static constexpr double kTens[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = text[0] == '-' ? 1 : 0;
  int64_t digits = 0;
  int count = 0, fraction = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (c < '0' || c > '9' || ++count > 15) return std::nullopt;
    digits = digits * 10 + (c - '0');
    if (fraction >= 0) ++fraction;
  }
  if (count == 0) return std::nullopt;
  const double value = double(digits) / kTens[std::max(fraction, 0)];
  return text[0] == '-' ? -value : value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  const bool plus = !text.empty() && text[0] == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text[0] == '+' || (plus && text[0] == '-')) return std::nullopt;
  if (auto quick = ShortDecimal(text)) return quick;
  double value = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

double NumberAt(const Word& word, size_t line, const char* what) {
  auto n = ParseDecimal(word.text);
  if (!n)
    Fail(line, word.column,
         std::string(what) + " must be a number, not \"" +
             NameAt(word.text.substr(0, 40), line, word.column) + "\"");
  return *n;
}

std::string NameAt(std::string_view text, size_t line, size_t column) {
  if (text.size() > kMaxNameBytes)
    Fail(line, column, "the name is longer than " + std::to_string(kMaxNameBytes) + " characters");
  bool ascii = true;
  for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii || IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(2 * text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
      continue;
    }
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace orvane::cad
