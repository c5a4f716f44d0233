#pragma once
// The large board of the benchmarks written as a GenCAD file: each part a component with a
// shape of its own, its nets as signals, its nails as test pins, its outline as lines.

#include <string>

namespace orvane::bench {

// The GenCAD text of the large board at scale k, and how many records (lines) it has.
struct GenCadText {
  std::string text;
  size_t records = 0;
};
GenCadText LargeGenCad(int scale);

}  // namespace orvane::bench
