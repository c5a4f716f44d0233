// Suggestions on the benchmarks' large board as a load leaves it, at 1 and 8 times its
// area (the 8x board: 524,288 pins): building the lists, and the slowest keystrokes.

#include <benchmark/benchmark.h>

#include "Keystroke.h"
#include "find/BoardNames.h"
#include "support/LargeBoardView.h"

namespace orvane::bench {
namespace {

void BM_LargeBoardBuildNames(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BoardNames(view->v.board));
}
BENCHMARK(BM_LargeBoardBuildNames)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Two characters that begin or hold most names: every name is searched.
void BM_LargeBoardKeystroke(benchmark::State& state, NameList list, std::string text) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  TimeSuggestions(state, BoardNames(view->v.board), list, text);
}
BENCHMARK_CAPTURE(BM_LargeBoardKeystroke, part_r1, NameList::PartsAndPins, "r1")
    ->Apply(AtBoardScales)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargeBoardKeystroke, net_n1, NameList::Nets, "n1")
    ->Apply(AtBoardScales)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LargeBoardKeystroke, nail_12, NameList::Nails, "12")
    ->Apply(AtBoardScales)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane::bench
