// Probing and dragging on the large board at 1920 x 1080: a probe looks up the shown side's
// pins and nails near the point in a grid, built at the first probe after the view moved;
// a left drag pans and redraws once per move.

#include <benchmark/benchmark.h>

#include <string>

#include "commands/Gestures.h"
#include "commands/GesturesHover.h"
#include "model/Transform.h"
#include "probe/Probe.h"
#include "support/LargeBoardView.h"
#include "view/PanePoint.h"
#include "view/SideViewChange.h"

namespace orvane::bench {
namespace {

constexpr int kDragMoves = 100;
constexpr float kPixel = 15;  // twips at 96 DPI

// A probe that hits nothing scans every pin and nail of the shown side.
void BM_ProbeMiss(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  view->v.gesture.PressX = 1, view->v.gesture.PressY = 1;  // the canvas corner, off the board
  for (auto _ : state) ProbePinsAndNails(view->v);
}
BENCHMARK(BM_ProbeMiss)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

// The first probe after the view moved: the probe's grid is built afresh from the moved
// coordinates (the pan itself is taken outside the timing).
void BM_ProbeMissAfterPan(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  view->v.gesture.PressX = 1, view->v.gesture.PressY = 1;
  float d = kPixel;
  for (auto _ : state) {
    state.PauseTiming();
    RewriteCoordinates(
        view->v.board, [d](double x) { return x + d; }, [d](double y) { return y + d; });
    d = -d;
    state.ResumeTiming();
    ProbePinsAndNails(view->v);
  }
}
BENCHMARK(BM_ProbeMissAfterPan)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

// A probe on the last pin of the shown side: the pin scan runs to its end.
void BM_ProbeLastPin(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const PinRecord& last = view->v.board.TopPins.back();
  view->v.gesture.PressX = static_cast<float>(last.X),
  view->v.gesture.PressY = static_cast<float>(last.Y);
  for (auto _ : state) ProbePinsAndNails(view->v);
  if (view->v.marks.TopPinHighlights.empty()) state.SkipWithError("the last pin was not hit");
}
BENCHMARK(BM_ProbeLastPin)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

// A left click on the last pin as the user makes it: press, release, probe and redraw.
void BM_ClickLastPin(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const PinRecord& last = view->v.board.TopPins.back();
  const float x = static_cast<float>(last.X), y = static_cast<float>(last.Y);
  for (auto _ : state) {
    MousePress(view->v, kButtonLeft, x, y);
    MouseRelease(view->v, kButtonLeft, x, y);
  }
}
BENCHMARK(BM_ClickLastPin)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The same click with both sides shown, on the last bottom pin in the right pane, where the
// bottom side stands mirrored: the probe of the other side through the pane.
void BM_ClickLastPinRightPane(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  SetSideView(view->v, SideView::BothSides);
  const PinRecord& last = view->v.board.BottomPins.back();
  const float x = static_cast<float>(view->v.sides.canvas.Panes().rightLeft +
                                     (view->v.Picture1.Width() - last.X));
  const float y = static_cast<float>(last.Y);
  for (auto _ : state) {
    MousePress(view->v, kButtonLeft, x, y);
    MouseRelease(view->v, kButtonLeft, x, y);
  }
  if (view->v.marks.BottomPinHighlights.empty()) state.SkipWithError("the last pin was not hit");
}
BENCHMARK(BM_ClickLastPinRightPane)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The pointer resting on the last pin: the hover readout, as the canvas asks for its tip.
void HoverAt(benchmark::State& state, Viewer& v, float x, float y) {
  std::string readout;
  for (auto _ : state) {
    float paneX = x;
    const PanePoint pane(v, paneX, PaneOf::Point);
    readout = HoverReadout(v, paneX, y);
    benchmark::DoNotOptimize(readout);
  }
  if (readout.empty()) state.SkipWithError("the last pin was not hit");
}

void BM_HoverLastPin(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  const PinRecord& last = view->v.board.TopPins.back();
  HoverAt(state, view->v, static_cast<float>(last.X), static_cast<float>(last.Y));
}
BENCHMARK(BM_HoverLastPin)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

// The same with both sides shown, over the last bottom pin in the right pane.
void BM_HoverLastPinRightPane(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  SetSideView(view->v, SideView::BothSides);
  const PinRecord& last = view->v.board.BottomPins.back();
  const float x = static_cast<float>(view->v.sides.canvas.Panes().rightLeft +
                                     (view->v.Picture1.Width() - last.X));
  HoverAt(state, view->v, x, static_cast<float>(last.Y));
}
BENCHMARK(BM_HoverLastPinRightPane)->Apply(AtBoardScales)->Unit(benchmark::kMicrosecond);

// A left drag of 100 one-pixel moves with a pan and a redraw each, and the release;
// successive drags go right and back left, so the view stays near the fit.
void BM_LeftDrag100Moves(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  Viewer& v = view->v;
  const float y = v.Picture1.Height() / 2;
  float x = v.Picture1.Width() / 2;
  float step = kPixel;
  MouseMove(v, 0, x, y);
  for (auto _ : state) {
    MousePress(v, kButtonLeft, x, y);
    for (int i = 0; i < kDragMoves; ++i) {
      x += step;
      MouseMove(v, kButtonLeft, x, y);
    }
    MouseRelease(v, kButtonLeft, x, y);
    step = -step;
  }
  state.SetItemsProcessed(state.iterations() * kDragMoves);
}
BENCHMARK(BM_LeftDrag100Moves)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// A right drag of 100 moves: each clears to the press snapshot and draws one box. The
// release, which zooms, is left out.
void BM_RightDrag100Moves(benchmark::State& state) {
  auto view = LoadLargeBoardView(static_cast<int>(state.range(0)));
  Viewer& v = view->v;
  const float x0 = v.Picture1.Width() / 4, y0 = v.Picture1.Height() / 4;
  for (auto _ : state) {
    MousePress(v, kButtonRight, x0, y0);
    for (int i = 1; i <= kDragMoves; ++i)
      MouseMove(v, kButtonRight, x0 + i * kPixel, y0 + i * kPixel);
    state.PauseTiming();
    v.Picture1.SetBackgroundPicture(nullptr);
    v.gesture.ZoomBoxShown = false;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kDragMoves);
}
BENCHMARK(BM_RightDrag100Moves)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
