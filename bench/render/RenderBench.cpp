// RedrawBoard and PanBy on the large board at 1920 x 1080 pixels, 96 DPI: at the fitted
// view of a fresh load (every mark under a pixel) and zoomed 50 times about the centre;
// and the view at the fit saved as SVG and PDF, with the size of the file.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "find/FindCommands.h"
#include "qt/ViewPicture.h"
#include "render/Renderer.h"
#include "support/LargeBoardView.h"
#include "view/Pan.h"
#include "view/SideViewChange.h"
#include "view/Zoom.h"

namespace orvane::bench {
namespace {

std::unique_ptr<LargeBoardView> LoadAtScale(const benchmark::State& state) {
  return LoadLargeBoardView(static_cast<int>(state.range(0)));
}

void CountRedraws(benchmark::State& state) {
  state.counters["redraws/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RedrawAtFit(benchmark::State& state) {
  auto view = LoadAtScale(state);
  for (auto _ : state) RedrawBoard(view->v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

void BM_RedrawZoomed50(benchmark::State& state) {
  auto view = LoadAtScale(state);
  ZoomAt(view->v, 50, view->canvas.Width() / 2, view->canvas.Height() / 2);
  for (auto _ : state) RedrawBoard(view->v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawZoomed50)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Net GND marked at the fitted view: thousands of labels laid out apart, most left out.
void BM_RedrawNetMarkedAtFit(benchmark::State& state) {
  auto view = LoadAtScale(state);
  FindNetNamed(view->v, "GND");
  for (auto _ : state) RedrawBoard(view->v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawNetMarkedAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// One move event of a left drag: a pan of a pixel and a redraw.
void BM_DragStepAtFit(benchmark::State& state) {
  auto view = LoadAtScale(state);
  float step = 15;
  for (auto _ : state) {
    PanBy(view->v, step, 0);
    step = -step;
  }
  CountRedraws(state);
}
BENCHMARK(BM_DragStepAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The same at the fit with the other side faint under the shown one, and with both sides
// side by side: to be read against BM_RedrawAtFit and BM_DragStepAtFit.
void RedrawSidesAtFit(benchmark::State& state, SideView sides) {
  auto view = LoadAtScale(state);
  SetSideView(view->v, sides);
  ZoomToFit(view->v);
  for (auto _ : state) RedrawBoard(view->v);
  CountRedraws(state);
}
void BM_RedrawAtFitSeeThrough(benchmark::State& state) {
  RedrawSidesAtFit(state, SideView::SeeThrough);
}
BENCHMARK(BM_RedrawAtFitSeeThrough)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);
void BM_RedrawAtFitBothSides(benchmark::State& state) {
  RedrawSidesAtFit(state, SideView::BothSides);
}
BENCHMARK(BM_RedrawAtFitBothSides)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

void DragStepSides(benchmark::State& state, SideView sides) {
  auto view = LoadAtScale(state);
  SetSideView(view->v, sides);
  ZoomToFit(view->v);
  float step = 15;
  for (auto _ : state) {
    PanBy(view->v, step, 0);
    step = -step;
  }
  CountRedraws(state);
}
void BM_DragStepAtFitSeeThrough(benchmark::State& state) {
  DragStepSides(state, SideView::SeeThrough);
}
BENCHMARK(BM_DragStepAtFitSeeThrough)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);
void BM_DragStepAtFitBothSides(benchmark::State& state) {
  DragStepSides(state, SideView::BothSides);
}
BENCHMARK(BM_DragStepAtFitBothSides)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

void BM_RedrawZoomed50BothSides(benchmark::State& state) {
  auto view = LoadAtScale(state);
  SetSideView(view->v, SideView::BothSides);
  ZoomAt(view->v, 50, view->v.Picture1.Width() / 2, view->v.Picture1.Height() / 2);
  for (auto _ : state) RedrawBoard(view->v);
  CountRedraws(state);
}
BENCHMARK(BM_RedrawZoomed50BothSides)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Saving the fitted view as a picture file: the time of a save, and the file's bytes.
void SaveAtFit(benchmark::State& state, PictureFormat format, const char* name) {
  auto view = LoadAtScale(state);
  RedrawBoard(view->v);
  const ScreenView screen{view->v, view->canvas, view->navigator, {0, 0}, true};
  const auto path = std::filesystem::temp_directory_path() / name;
  for (auto _ : state) {
    if (!SaveView(screen, path.string(), format, Colours::AsOnScreen))
      state.SkipWithError("the picture could not be written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_SvgAtFit(benchmark::State& state) {
  SaveAtFit(state, PictureFormat::Svg, "orvane-bench-fit.svg");
}
BENCHMARK(BM_SvgAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

void BM_PdfAtFit(benchmark::State& state) {
  SaveAtFit(state, PictureFormat::Pdf, "orvane-bench-fit.pdf");
}
BENCHMARK(BM_PdfAtFit)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
