#include "find/PairIndex.h"

#include <algorithm>

namespace orvane {

namespace {

uint16_t PairAt(std::string_view text, size_t i) {
  return static_cast<uint16_t>(static_cast<unsigned char>(text[i]) << 8 |
                               static_cast<unsigned char>(text[i + 1]));
}

// The distinct pairs of the name that starts at start in joined.
void PairsOf(const std::string& joined, size_t start, std::vector<uint16_t>& pairs) {
  pairs.clear();
  for (size_t at = start; joined[at] != '\n' && joined[at + 1] != '\n'; ++at)
    pairs.push_back(PairAt(joined, at));
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace

PairIndex::PairIndex(const std::string& joined, const std::vector<uint32_t>& starts)
    : firsts_(kPairs + 1, 0) {
  std::vector<uint16_t> pairs;
  for (const uint32_t start : starts) {
    PairsOf(joined, start, pairs);
    for (const uint16_t p : pairs) ++firsts_[p + 1];
  }
  for (size_t p = 0; p < kPairs; ++p) firsts_[p + 1] += firsts_[p];
  names_.resize(firsts_.back());
  std::vector<uint32_t> next(firsts_.begin(), firsts_.end() - 1);
  for (uint32_t i = 0; i < starts.size(); ++i) {
    PairsOf(joined, starts[i], pairs);
    for (const uint16_t p : pairs) names_[next[p]++] = i;
  }
}

std::span<const uint32_t> PairIndex::Candidates(std::string_view text) const {
  uint16_t rarest = PairAt(text, 0);
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    const uint16_t p = PairAt(text, i);
    if (firsts_[p + 1] - firsts_[p] < firsts_[rarest + 1] - firsts_[rarest]) rarest = p;
  }
  return {names_.data() + firsts_[rarest], names_.data() + firsts_[rarest + 1]};
}

}  // namespace orvane
