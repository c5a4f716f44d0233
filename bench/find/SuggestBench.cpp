// Suggestions of the find fields on a board of 500,000 pins: what one keystroke costs
// (the field's whole text matched afresh), and building the name lists at a load.

#include <benchmark/benchmark.h>

#include <string>

#include "HalfMillionPins.h"
#include "Keystroke.h"
#include "find/BoardNames.h"

namespace orvane::bench {
namespace {

const BoardNames& Names() {
  static const BoardNames names(HalfMillionPinBoard());
  return names;
}

// The field holds the typed text; the popup is filled from it.
void BM_Keystroke(benchmark::State& state, NameList list, std::string text) {
  TimeSuggestions(state, Names(), list, text);
}
// One character matches most names, but its counts are known from the load, so the search
// stops at the names to show; from two characters on every name is searched.
BENCHMARK_CAPTURE(BM_Keystroke, part_1, NameList::PartsAndPins, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, part_U1, NameList::PartsAndPins, "U1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, part_u123, NameList::PartsAndPins, "u123")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, pin_U123_dot, NameList::PartsAndPins, "U123.")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, pin_U123_1, NameList::PartsAndPins, "U1.1 U123.1")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_n, NameList::Nets, "n")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_1, NameList::Nets, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_n1, NameList::Nets, "n1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_N12, NameList::Nets, "N12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, net_gnd, NameList::Nets, "gnd")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_1, NameList::Nails, "1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_12, NameList::Nails, "12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_999, NameList::Nails, "999")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, nail_none, NameList::Nails, "X")->Unit(benchmark::kMicrosecond);

// The lists are built once per load.
void BM_BuildNames(benchmark::State& state) {
  const Board board = HalfMillionPinBoard();
  for (auto _ : state) benchmark::DoNotOptimize(BoardNames(board));
}
BENCHMARK(BM_BuildNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
