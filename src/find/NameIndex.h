#pragma once
// A list of names to suggest from: sorted once in natural order, then searched at every
// keystroke for the names that begin with or contain what was typed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "find/PairIndex.h"

namespace orvane {

// What a search of a name list found: the first names to show, and how many more there
// are beyond them.
struct MatchedNames {
  std::vector<std::string> names;
  size_t more = 0;
};

class NameIndex {
 public:
  NameIndex() = default;

  // names in any order; duplicates and empty names are dropped.
  explicit NameIndex(std::vector<std::string> names);

  size_t Size() const { return names_.size(); }
  const std::string& Name(size_t i) const { return names_[i]; }

  // The names that hold text without regard to case: first those that begin with it, then
  // those that hold it further on, each group in natural order; at most limit of them,
  // with the count of the others. An empty text begins every name.
  MatchedNames Match(std::string_view text, size_t limit) const;

 private:
  // From this many names on, texts of two characters or more are looked up by their
  // rarest pair of characters instead of searched through every name.
  static constexpr size_t kPairIndexFrom = 4096;

  // How many names begin with a text, and how many hold it only further on.
  struct Counts {
    size_t beginning = 0;
    size_t inside = 0;
  };

  class Collector;

  size_t IndexAt(size_t offset) const;
  std::string_view FoldedName(size_t i) const;
  void CountBytes();
  std::optional<Counts> KnownCounts(const std::string& folded) const;
  void ScanText(const std::string& wanted, Collector& found, const Counts* known) const;
  void TestCandidates(const std::string& wanted, Collector& found) const;

  std::vector<std::string> names_;  // in natural order
  // The folded names, each followed by a newline, after a leading newline: a match that
  // follows a newline is a beginning, and one search of the whole text finds them all.
  std::string folded_;
  std::vector<uint32_t> starts_;  // where each name begins in folded_
  size_t longest_ = 0;            // the longest folded name, in bytes
  // For each byte: the names that begin with it and the names that hold it, so that the
  // search for one character (the first keystroke, with the most matches) can stop as
  // soon as it has the names to list.
  std::array<uint32_t, 256> beginWith_{};
  std::array<uint32_t, 256> holding_{};
  PairIndex pairs_;  // for lists of kPairIndexFrom names or more
};

}  // namespace orvane
