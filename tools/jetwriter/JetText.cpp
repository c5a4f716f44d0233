#include "jetwriter/JetText.h"

#include <algorithm>
#include <string>

namespace orvane::jet {

namespace {

// Length of the UTF-8 sequence a lead byte starts and the payload bits it carries.
bool LeadByte(unsigned char lead, int& length, char32_t& bits) {
  if (lead < 0x80) return length = 1, bits = lead, true;
  if ((lead & 0xE0) == 0xC0) return length = 2, bits = lead & 0x1F, true;
  if ((lead & 0xF0) == 0xE0) return length = 3, bits = lead & 0x0F, true;
  if ((lead & 0xF8) == 0xF0) return length = 4, bits = lead & 0x07, true;
  return false;
}

// The smallest code point each sequence length may carry (anything less is overlong).
constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};

void AppendUnits(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
    return;
  }
  c -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::optional<std::u16string> Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    int length = 0;
    char32_t c = 0;
    if (!LeadByte(static_cast<unsigned char>(text[i]), length, c)) return std::nullopt;
    if (i + length > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    AppendUnits(out, c);
    i += length;
  }
  return out;
}

Bytes Ucs2Bytes(const std::u16string& units) {
  Bytes out;
  out.reserve(units.size() * 2);
  for (char16_t u : units) Append16(out, u);
  return out;
}

namespace {

// FF FE, the switch to two bytes a character, then the characters: the one form of a
// text beginning with U+FEFF that reads back whole.
Result<Bytes> MarkedUcs2(const std::u16string& units, size_t maxBytes) {
  for (const char16_t u : units)
    if ((u & 0xFF) == 0)
      return Error{"a text that begins with U+FEFF cannot hold a character whose low byte is 0"};
  if (3 + 2 * units.size() > maxBytes)
    return Error{"a text that begins with U+FEFF is stored in at most " +
                 std::to_string((maxBytes - 3) / 2) + " characters"};
  Bytes out{0xFF, 0xFE, 0x00};
  Bytes rest = Ucs2Bytes(units);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace

Result<Bytes> StoredText(const std::u16string& units, size_t maxBytes) {
  if (!units.empty() && units[0] == 0xFEFF) return MarkedUcs2(units, maxBytes);
  const bool compressible =
      units.size() >= 3 &&
      std::all_of(units.begin(), units.end(), [](char16_t u) { return u >= 1 && u <= 0xFF; });
  if (!compressible) return Ucs2Bytes(units);
  Bytes out{0xFF, 0xFE};
  out.reserve(units.size() + 2);
  for (char16_t u : units) out.push_back(static_cast<uint8_t>(u));
  return out;
}

}  // namespace orvane::jet
