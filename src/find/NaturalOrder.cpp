#include "find/NaturalOrder.h"

#include "find/FindText.h"

namespace orvane {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The end of the run of digits that starts at i.
size_t DigitRunEnd(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Compares the numbers written as the digit runs a and b by value.
int CompareNumbers(std::string_view a, std::string_view b) {
  const auto significant = [](std::string_view run) {
    const size_t first = run.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : run.substr(first);
  };
  const std::string_view x = significant(a), y = significant(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y);
}

}  // namespace

int NaturalCompareFolded(std::string_view a, std::string_view b) {
  int zerosTieBreak = 0;  // the first pair of equal numbers written differently
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const size_t endA = DigitRunEnd(a, i), endB = DigitRunEnd(b, j);
      const size_t lengthA = endA - i, lengthB = endB - j;
      if (const int byValue = CompareNumbers(a.substr(i, lengthA), b.substr(j, lengthB)))
        return byValue;
      if (zerosTieBreak == 0 && lengthA != lengthB) zerosTieBreak = lengthA < lengthB ? -1 : 1;
      i = endA;
      j = endB;
      continue;
    }
    if (a[i] != b[j])
      return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;  // b is a beginning of a
  if (j < b.size()) return -1;
  return zerosTieBreak;
}

bool NaturalLess(std::string_view a, std::string_view b) {
  if (const int folded = NaturalCompareFolded(UpperCase(a), UpperCase(b))) return folded < 0;
  return a < b;
}

}  // namespace orvane
