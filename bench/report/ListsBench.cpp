// The lists window on a board of 500,000 pins made in memory: opening it (the nets and
// parts grouped, the three tables set up and painted) and filtering, one keystroke at a
// time, in its largest tab.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "SyntheticBoard.h"
#include "qt/lists/ListsWindow.h"
#include "render/NullSurface.h"
#include "support/QuietShell.h"

namespace orvane::bench {
namespace {

constexpr size_t kPins = 500000, kNails = 100000;

struct ListsRig {
  NullSurface canvas{28800, 16200};
  NullSurface navigator{1815, 1455};
  QuietShell shell;
  Viewer v{canvas, navigator, shell,
           [](const std::string&) -> Result<Tables> { return Error{"none"}; }};
  ListsWindow lists{nullptr, v, [](const std::function<void()>& call) { call(); }, nullptr};

  ListsRig() { v.board = SyntheticBoard(kPins, kNails); }
};

ListsRig& Rig() {
  static ListsRig rig;
  return rig;
}

// A board was loaded and the window is opened: everything is built again and painted.
void BM_OpenListsWindow(benchmark::State& state) {
  ListsRig& rig = Rig();
  for (auto _ : state) {
    rig.lists.BoardLoaded();
    rig.lists.Open();
    rig.lists.repaint();
    state.PauseTiming();
    rig.lists.hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["nets"] = static_cast<double>(rig.lists.Tab(ListKind::Nets).List()->RowCount());
}
BENCHMARK(BM_OpenListsWindow)->Unit(benchmark::kMillisecond);

// Typing "net_12" and clearing it again in the Nets tab, a keystroke per iteration: the
// first letter and the clearing filter every row, the others only the rows still shown.
void BM_FilterKeystroke(benchmark::State& state) {
  ListsRig& rig = Rig();
  rig.lists.Open();
  rig.lists.Tabs().setCurrentWidget(&rig.lists.Tab(ListKind::Nets));
  QLineEdit& filter = rig.lists.Tab(ListKind::Nets).Filter();
  const QString typed = QStringLiteral("net_12");
  int next = 0;
  for (auto _ : state) {
    filter.setText(typed.left(next));
    rig.lists.repaint();
    next = (next + 1) % (typed.size() + 1);
  }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The worst keystroke: a first letter that every row is tested against.
void BM_FilterFirstLetter(benchmark::State& state) {
  ListsRig& rig = Rig();
  rig.lists.Open();
  QLineEdit& filter = rig.lists.Tab(ListKind::Nets).Filter();
  for (auto _ : state) {
    filter.setText(QStringLiteral("1"));
    state.PauseTiming();
    filter.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FilterFirstLetter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
