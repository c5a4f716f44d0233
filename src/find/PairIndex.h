#pragma once
// For a long list of names: which names hold each pair of adjacent bytes, so that a search
// for a text of two or more characters tests only the names holding its rarest pair.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class PairIndex {
 public:
  PairIndex() = default;

  // joined: names each followed by a newline; starts: where each name begins in it.
  PairIndex(const std::string& joined, const std::vector<uint32_t>& starts);

  bool Empty() const { return firsts_.empty(); }

  // The indices, ascending, of the names holding the rarest pair of adjacent bytes of
  // text (two bytes or more): every name holding text is among them.
  std::span<const uint32_t> Candidates(std::string_view text) const;

 private:
  static constexpr size_t kPairs = 1 << 16;

  // The names of pair p are names_[firsts_[p] .. firsts_[p + 1]).
  std::vector<uint32_t> firsts_;
  std::vector<uint32_t> names_;
};

}  // namespace orvane
