#pragma once
// Counts as messages print them.

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// n with a comma between each group of three digits: 1,215.
inline std::string CountText(uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// n with its noun, singular for one: "1 pin", "12,408 pins".
inline std::string CountedText(uint64_t n, std::string_view one, std::string_view many) {
  return CountText(n) + ' ' + std::string(n == 1 ? one : many);
}

}  // namespace orvane
