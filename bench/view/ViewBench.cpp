// The view operations on the large board at 1920 x 1080: each rewrites every record of
// both sides in place; the zoom key adds one redraw.

#include <benchmark/benchmark.h>

#include "commands/Commands.h"
#include "model/Transform.h"
#include "render/Renderer.h"
#include "support/LargeBoardView.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane::bench {
namespace {

void BM_ZoomAt(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const float cx = view->canvas.Width() / 2, cy = view->canvas.Height() / 2;
  float factor = 2;
  for (auto _ : state) {
    ZoomAt(view->v, factor, cx, cy);
    factor = factor == 2 ? 0.5f : 2;  // stay at the fitted scale
  }
}
BENCHMARK(BM_ZoomAt)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

void BM_PanShift(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  float d = 15;
  for (auto _ : state) {
    // The shift of PanBy, without its redraw.
    RewriteCoordinates(
        view->v.board, [d](double x) { return x + d; }, [d](double y) { return y + d; });
    d = -d;
  }
}
BENCHMARK(BM_PanShift)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

void BM_TurnBoard(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  for (auto _ : state) TurnBoard(view->v);
}
BENCHMARK(BM_TurnBoard)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

void BM_RedrawAtFit(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  for (auto _ : state) RedrawBoard(view->v);
}
BENCHMARK(BM_RedrawAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// One press of "=" at the fit, redraw included; the "-" that brings the view back is
// taken outside the timing.
void BM_ZoomInKey(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    HandleKeyDown(view->v, vk::kEquals);
    state.PauseTiming();
    ZoomAt(view->v, 0.5f, view->canvas.Width() / 2, view->canvas.Height() / 2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZoomInKey)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
