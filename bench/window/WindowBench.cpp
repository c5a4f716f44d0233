// Frames of a left drag in the real main window at 1920 x 1080: mouse moves are posted as
// the window system delivers them, and each iteration runs the event loop until the
// canvas has painted once more. Run it under a real display server (Xvfb) to take the
// window system's copy of each frame into account:
//   xvfb-run -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb bench_window

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "qt/BoardCanvas.h"
#include "qt/MainWindow.h"
#include "support/LargeBoardView.h"
#include "view/SideViewChange.h"
#include "view/Zoom.h"

namespace orvane::bench {
namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void PostMouse(QWidget& canvas, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QCoreApplication::postEvent(
      &canvas, new QMouseEvent(type, QPointF(at), canvas.mapToGlobal(QPointF(at)), button, held,
                               Qt::NoModifier));
}

// The main window of 1920 x 1080 with the large board loaded, shown and painted.
struct LoadedWindow {
  MainWindow form{""};
  BoardCanvas* canvas = nullptr;

  explicit LoadedWindow(int scale) {
    form.GetViewer().readBoardFile = [scale](const std::string&) -> Result<Tables> {
      return LargeBoardTablesAt(scale);
    };
    form.resize(1920, 1080);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) std::abort();
    // LoadBoard checks that the file exists; the tables come from the generator.
    const auto path = std::filesystem::temp_directory_path() / "orvane-bench-window.ovd";
    std::ofstream(path) << "stand-in";
    form.OpenFile(path.string());
    std::filesystem::remove(path);
    canvas = form.findChild<BoardCanvas*>(QStringLiteral("Picture1"));
    if (canvas == nullptr || form.GetViewer().board.TopPins.empty()) std::abort();
    QTest::qWait(200);
  }
};

// One frame of a drag: a few moves arrive, then the event loop runs until the canvas has
// painted. The pointer goes 4 pixels a move, 40 moves right and 40 back, in the view of the
// sides given, fitted.
void DragFrames(benchmark::State& state, SideView sides) {
  LoadedWindow window(static_cast<int>(state.range(0)));
  if (sides != SideView::OneSide) {
    SetSideView(window.form.GetViewer(), sides);
    ZoomToFit(window.form.GetViewer());
    QTest::qWait(200);
  }
  QWidget& canvas = *window.canvas;
  PaintCounter counter(canvas);
  QPoint at(canvas.width() / 2, canvas.height() / 2);
  PostMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  PostMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  QCoreApplication::processEvents();
  int step = 4, moves = 0;
  for (auto _ : state) {
    if (++moves % 40 == 0) step = -step;
    at.rx() += step;
    PostMouse(canvas, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    const int before = counter.paints;
    while (counter.paints == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  PostMouse(canvas, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  QCoreApplication::processEvents();
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LeftDragFrames(benchmark::State& state) {
  DragFrames(state, SideView::OneSide);
}
BENCHMARK(BM_LeftDragFrames)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the other side faint under the shown one, and with both sides shown.
void BM_LeftDragFramesSeeThrough(benchmark::State& state) {
  DragFrames(state, SideView::SeeThrough);
}
BENCHMARK(BM_LeftDragFramesSeeThrough)
    ->Apply(AtBoardScales)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
void BM_LeftDragFramesBothSides(benchmark::State& state) {
  DragFrames(state, SideView::BothSides);
}
BENCHMARK(BM_LeftDragFramesBothSides)
    ->Apply(AtBoardScales)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The release that ends a drag: the move held back and the release's redraw.
void BM_DragRelease(benchmark::State& state) {
  LoadedWindow window(static_cast<int>(state.range(0)));
  QWidget& canvas = *window.canvas;
  const QPoint at(canvas.width() / 2, canvas.height() / 2);
  int step = 4;
  for (auto _ : state) {
    state.PauseTiming();
    PostMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    PostMouse(canvas, QEvent::MouseMove, at + QPoint(step, 0), Qt::NoButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(&canvas);
    state.ResumeTiming();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at + QPoint(step, 0)),
                        canvas.mapToGlobal(QPointF(at + QPoint(step, 0))), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &release);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    step = -step;
  }
}
BENCHMARK(BM_DragRelease)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
