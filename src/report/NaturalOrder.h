#pragma once
// Names in the order people expect: runs of digits compare by their value (U2 before U10),
// letters without regard to case.

#include <string_view>

namespace orvane {

// Whether a comes before b: <0, 0 or >0. Names equal but for case or leading zeros
// compare by their plain bytes, so the order is total.
int NaturalCompare(std::string_view a, std::string_view b);

// The same for texts already folded with FoldCase; the order of the unfolded texts where
// they tie is not looked at.
int NaturalCompareFolded(std::string_view a, std::string_view b);

inline bool NaturalLess(std::string_view a, std::string_view b) {
  return NaturalCompare(a, b) < 0;
}

}  // namespace orvane
