/*
 * Converts board values between text and double, and folds case for comparing texts. TextOf and
 * NumberOf pick the conversion from the type the value holds, passing to NumberText or ParseNumber
 * when that type is not the one asked for. FoldCase and EqualsIgnoringCase share the same two byte
 * folds, so two texts compare equal exactly when their folded forms match. No function keeps state
 * or depends on the locale.
 */
#include "model/ValueText.h"

#include <charconv>

namespace orvane {

std::string NumberText(double value) {
  // Negative zero also compares equal to 0, so it never reaches to_chars, which would print "-0".
  if (value == 0) return "0";
  // Fifteen digits with sign, point and exponent, or with the leading zeros of 0.0001, stay well
  // under 40 characters, so to_chars cannot run out of room.
  char buffer[40];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would also take "inf", "nan" and a second sign; a number starts here.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12 mm" stops at the blank and fails, and "1E999" fails as out
  // of range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

std::string TextOf(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return NumberText(*number);
  return {};
}

std::optional<double> NumberOf(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber(*text);
  return std::nullopt;
}

namespace {

unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The byte after a 0xC3 lead: U+00C0..U+00DE folded, except the multiplication sign.
unsigned char FoldAfterC3(unsigned char c) {
  return c >= 0x80 && c <= 0x9E && c != 0x97 ? c + 0x20 : c;
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (size_t i = 0; i < folded.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(folded[i]);
    // A 0xC3 lead and its follower are folded as a pair: C3 89 becomes C3 A9. A lead at the very
    // end stays as it is.
    if (c == 0xC3 && i + 1 < folded.size()) {
      ++i;
      auto& next = reinterpret_cast<unsigned char&>(folded[i]);
      next = FoldAfterC3(next);
    } else {
      c = FoldAscii(c);
    }
  }
  return folded;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Folding never changes the byte count, so texts of different length cannot be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca == 0xC3 && cb == 0xC3 && i + 1 < a.size()) {
      ++i;
      if (FoldAfterC3(a[i]) != FoldAfterC3(b[i])) return false;
    } else if (FoldAscii(ca) != FoldAscii(cb)) {
      return false;
    }
  }
  return true;
}

}  // namespace orvane
