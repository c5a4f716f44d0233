// The fixture report on the large board at 1 and 8 times its area (32,768 and 262,144
// nails): the nail spacing runs on a grid, so it grows with the nails, not their pairs.

#include <benchmark/benchmark.h>

#include "report/BoardReport.h"
#include "support/LargeBoardView.h"

namespace orvane::bench {
namespace {

void BM_ClosestNailPairs(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const Viewer& v = view->v;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        CloseNailPairs(v.board, {double(v.view.BoardScale), std::nullopt, 20}));
}
BENCHMARK(BM_ClosestNailPairs)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The pairs of nails closer than a threshold in file units, counted, the nearest kept as the
// report keeps them: from a fixture's usual spacing to far wider than the board, where
// every pair counts.
void BM_NailPairsBelowThreshold(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const Viewer& v = view->v;
  const double threshold = static_cast<double>(state.range(1));
  for (auto _ : state) {
    const NailPairs pairs =
        CloseNailPairs(v.board, {double(v.view.BoardScale), threshold, kSpacingPairsPerSide});
    state.counters["pairs"] = static_cast<double>(pairs.topCount + pairs.bottomCount);
    state.counters["kept"] = static_cast<double>(pairs.pairs.size());
  }
}
BENCHMARK(BM_NailPairsBelowThreshold)
    ->ArgsProduct({{1, 8}, {2, 5, 50, 300, 1000000000}})
    ->Unit(benchmark::kMillisecond);

// The nets and parts grouped, as the lists window opens.
void BM_BoardIndex(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BoardIndex(view->v.board));
}
BENCHMARK(BM_BoardIndex)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The probe checks with the board in mm, so that the classes' distances (2.54 mm and
// below) come near the nails' spacing, and the keep-outs at their defaults.
ProbeSettings InMm() {
  ProbeSettings s;
  s.unit = BoardUnit::Mm;
  return s;
}

void BM_ProbeChecks(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const Viewer& v = view->v;
  const BoardIndex index(v.board);
  for (auto _ : state) {
    const ProbeReport r = MakeProbeReport(v.board, index, v.view.BoardScale, InMm());
    state.counters["findings"] =
        static_cast<double>(r.nearOtherNetPins.size() + r.nearParts.size() + r.nearOutline.size() +
                            r.tooSmallForType.size() + r.oneSidedNets.size() + r.wrongSide.size());
  }
}
BENCHMARK(BM_ProbeChecks)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Keep-outs wider than the board: every nail is a finding of each, its nearest pin, part
// and edge still found by looking at the cells round it.
void BM_ProbeChecksWiderThanTheBoard(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const Viewer& v = view->v;
  const BoardIndex index(v.board);
  ProbeSettings s = InMm();
  s.keepOutPin = s.keepOutPart = s.keepOutOutline = 1e9;
  for (auto _ : state) {
    const ProbeReport r = MakeProbeReport(v.board, index, v.view.BoardScale, s);
    state.counters["findings"] =
        static_cast<double>(r.nearOtherNetPins.size() + r.nearParts.size() + r.nearOutline.size());
  }
}
BENCHMARK(BM_ProbeChecksWiderThanTheBoard)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Every list of the report, the nail pairs and the probe checks included, as ovdtool
// report makes it.
void BM_WholeReport(benchmark::State& state) {
  const auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const Viewer& v = view->v;
  for (auto _ : state) {
    const BoardIndex index(v.board);
    benchmark::DoNotOptimize(
        MakeBoardReport(v.board, index, v.view.BoardScale, std::nullopt, 20, InMm()));
  }
}
BENCHMARK(BM_WholeReport)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
