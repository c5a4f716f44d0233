#include "find/FindText.h"

#include <cstdint>

namespace orvane {

namespace {

// The capital of a letter of Latin-1 or Latin Extended-A, or the code point itself.
char32_t LatinCapital(char32_t c) {
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs each capital with the small letter after it; the runs
  // U+0139..U+0148 and U+0179..U+017E start on an odd code point, the others on an even.
  const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool evenRun =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  if (oddRun && c % 2 == 0) return c - 1;
  if (evenRun && c % 2 == 1) return c - 1;
  return c;
}

void AppendTwoByteUtf8(std::string& out, char32_t c) {
  out += static_cast<char>(0xC0 | (c >> 6));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead >= 'a' && lead <= 'z') {
      out += static_cast<char>(lead - 0x20);
      continue;
    }
    // Latin-1 and Latin Extended-A take two bytes, led by 0xC3..0xC5.
    const bool latin = lead >= 0xC3 && lead <= 0xC5 && i + 1 < text.size() &&
                       (static_cast<uint8_t>(text[i + 1]) & 0xC0) == 0x80;
    if (!latin) {
      out += text[i];
      continue;
    }
    const char32_t c = ((lead & 0x1Fu) << 6) | (static_cast<uint8_t>(text[i + 1]) & 0x3Fu);
    AppendTwoByteUtf8(out, LatinCapital(c));
    ++i;
  }
  return out;
}

std::string CleanAnswer(std::string_view answer) {
  return UpperCase(TrimSpaces(answer));
}

bool NameMatches(std::string_view name, std::string_view cleanAnswer) {
  // Upper-casing keeps the length, so most names are told apart without a copy.
  if (name.size() != cleanAnswer.size()) return false;
  return name == cleanAnswer || UpperCase(name) == cleanAnswer;
}

}  // namespace orvane
