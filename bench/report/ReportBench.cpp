// The fixture report on a board of 100,000 nails: the nail spacing runs on a grid, so it
// grows with the nails, not with their pairs.

#include <benchmark/benchmark.h>

#include "SyntheticBoard.h"
#include "report/BoardReport.h"

namespace orvane::bench {
namespace {

const Board& Nails100k() {
  static const Board board = SyntheticBoard(200000, 100000);
  return board;
}

void BM_ClosestNailPairs(benchmark::State& state) {
  const Board& b = Nails100k();
  for (auto _ : state)
    benchmark::DoNotOptimize(CloseNailPairs(b, {kSyntheticScale, std::nullopt, 20}));
}
BENCHMARK(BM_ClosestNailPairs)->Unit(benchmark::kMillisecond);

// Every pair closer than 2.3 file units: on a 2.5-unit grid, about a few per nail.
void BM_NailPairsBelowThreshold(benchmark::State& state) {
  const Board& b = Nails100k();
  for (auto _ : state) {
    const auto pairs = CloseNailPairs(b, {kSyntheticScale, 2.3, 0});
    state.counters["pairs"] = static_cast<double>(pairs.size());
  }
}
BENCHMARK(BM_NailPairsBelowThreshold)->Unit(benchmark::kMillisecond);

// The nets and parts of a board of 500,000 pins grouped, as the lists window opens.
void BM_BoardIndex500kPins(benchmark::State& state) {
  static const Board board = SyntheticBoard(500000, 100000);
  for (auto _ : state) benchmark::DoNotOptimize(BoardIndex(board));
}
BENCHMARK(BM_BoardIndex500kPins)->Unit(benchmark::kMillisecond);

void BM_WholeReport(benchmark::State& state) {
  const Board& b = Nails100k();
  for (auto _ : state) {
    const BoardIndex index(b);
    benchmark::DoNotOptimize(MakeBoardReport(b, index, kSyntheticScale, std::nullopt));
  }
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
