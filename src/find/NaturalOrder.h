#pragma once
// The order in which names are listed to people: without regard to case, and with runs of
// digits compared by their value, so that U2 comes before U10.

#include <string_view>

namespace orvane {

// Compares two texts that are already case-folded (see UpperCase): negative when a comes
// first, zero when they are equal, positive when b comes first. A run of ASCII digits
// counts as one number; numbers equal in value but written with more leading zeros come
// later (R7 before R07), other bytes compare by their value.
int NaturalCompareFolded(std::string_view a, std::string_view b);

// True when a comes before b in natural order without regard to case; texts that differ
// only in case are ordered by their bytes, so the order is total.
bool NaturalLess(std::string_view a, std::string_view b);

}  // namespace orvane
