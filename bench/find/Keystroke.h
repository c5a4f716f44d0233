#pragma once
// The loop of the keystroke benchmarks: what a field holding text suggests, timed, with
// the number of matches as a counter.

#include <benchmark/benchmark.h>

#include <string>

#include "find/BoardNames.h"

namespace orvane::bench {

inline void TimeSuggestions(benchmark::State& state, const BoardNames& names, NameList list,
                            const std::string& text) {
  size_t matches = 0;
  for (auto _ : state) {
    const FieldSuggestions s = names.Suggest(list, text);
    matches = s.items.size() + s.more;
    benchmark::DoNotOptimize(matches);
  }
  state.counters["matches"] = static_cast<double>(matches);
}

}  // namespace orvane::bench
