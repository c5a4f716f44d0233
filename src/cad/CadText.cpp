#include "cad/CadText.h"

#include <charconv>
#include <cmath>

#include "reader/ReaderStream.h"

namespace orvane::cad {

void Fail(size_t line, size_t column, std::string what) {
  throw CadFault{line, column, std::move(what)};
}

LineReader::LineReader(std::string_view bytes) : rest_(bytes) {
  if (rest_.substr(0, 3) == "\xEF\xBB\xBF") rest_.remove_prefix(3);  // a byte-order mark
}

std::optional<std::string_view> LineReader::Next() {
  if (rest_.empty()) return std::nullopt;
  ++number_;
  size_t end = 0;
  while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r') ++end;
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

void SplitWords(std::string_view line, size_t lineNumber, std::vector<Word>& words) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    const size_t start = i;
    if (line[i] != '"') {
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

std::optional<double> ParseDecimal(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text[0] == '+') return std::nullopt;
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
  if (IsValidUtf8(text)) return std::string(text);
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
