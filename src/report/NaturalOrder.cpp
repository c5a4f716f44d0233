#include "report/NaturalOrder.h"

#include "model/ValueText.h"

namespace orvane {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digit run of s from i: its length without leading zeros, compared as a number.
std::string_view DigitRun(std::string_view s, size_t& i) {
  const size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  std::string_view run = s.substr(start, i - start);
  while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
  return run;
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

int NaturalCompare(std::string_view a, std::string_view b) {
  if (const int c = NaturalCompareFolded(FoldCase(a), FoldCase(b))) return c;
  return Sign(a.compare(b));
}

int NaturalCompareFolded(std::string_view fa, std::string_view fb) {
  size_t i = 0, j = 0;
  while (i < fa.size() && j < fb.size()) {
    if (IsDigit(fa[i]) && IsDigit(fb[j])) {
      const std::string_view x = DigitRun(fa, i), y = DigitRun(fb, j);
      if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
      if (const int c = x.compare(y)) return Sign(c);
      continue;
    }
    const auto x = static_cast<unsigned char>(fa[i++]), y = static_cast<unsigned char>(fb[j++]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < fa.size() || j < fb.size()) return i < fa.size() ? 1 : -1;
  return 0;
}

}  // namespace orvane
