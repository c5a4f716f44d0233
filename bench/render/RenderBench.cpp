// RedrawBoard and PanBy on the large board at 1920 x 1080 pixels, 96 DPI: at the fitted
// view of a fresh load (every mark under a pixel) and zoomed 50 times about the centre.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "largeboard/LargeBoard.h"
#include "commands/LoadBoard.h"
#include "qt/QImageSurface.h"
#include "render/Renderer.h"
#include "support/FakeShell.h"
#include "view/Zoom.h"
#include "view/Pan.h"

namespace orvane {
namespace {

// The large board loaded on a full-HD canvas, with the navigator that the window's first
// layout makes for it: k = 16200 / 1455 rounded = 11, so 1/11 of the canvas.
struct LoadedLargeBoard {
  QImageSurface canvas{QSize(1920, 1080)};
  QImageSurface navigator{QSize(175, 98)};
  test::FakeShell shell;
  Viewer v{canvas, navigator, shell,
           [](const std::string&) -> Result<Tables> { return bench::LargeBoardTables(); }};

  explicit LoadedLargeBoard(benchmark::State& state) {
    navigator.SetForeColour({255, 255, 255});
    // LoadBoard checks that the file exists; the tables come from the reader above.
    const auto path = std::filesystem::temp_directory_path() / "orvane-bench-render.ovd";
    std::ofstream(path) << "stand-in";
    const LoadResult r = LoadBoard(v, path.string());
    std::filesystem::remove(path);
    if (!r.loaded) state.SkipWithError(r.error.c_str());
  }
};

void CountRedraws(benchmark::State& state) {
  state.counters["redraws/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RedrawAtFit(benchmark::State& state) {
  LoadedLargeBoard board(state);
  for (auto _ : state) RedrawBoard(board.v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawAtFit)->Unit(benchmark::kMillisecond);

void BM_RedrawZoomed50(benchmark::State& state) {
  LoadedLargeBoard board(state);
  ZoomAt(board.v, 50, board.canvas.Width() / 2, board.canvas.Height() / 2);
  for (auto _ : state) RedrawBoard(board.v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawZoomed50)->Unit(benchmark::kMillisecond);

// One move event of a left drag: a pan of a pixel and a redraw.
void BM_DragStepAtFit(benchmark::State& state) {
  LoadedLargeBoard board(state);
  float step = 15;
  for (auto _ : state) {
    PanBy(board.v, step, 0);
    step = -step;
  }
  CountRedraws(state);
}
BENCHMARK(BM_DragStepAtFit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Large images allocated after a freed one otherwise come from the heap, where copying
  // between them runs many times slower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
