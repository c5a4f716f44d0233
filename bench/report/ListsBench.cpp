// The lists window on the large board at 1 and 8 times its area (65,024 and 523,776 pin
// rows): opening it (the nets and parts grouped, the three tables set up and painted) and
// filtering, one keystroke at a time, in its Nets tab, and a first letter in its Nails tab.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "qt/lists/ListsWindow.h"
#include "qt/lists/ReportTab.h"
#include "support/LargeBoardView.h"

namespace orvane::bench {
namespace {

// The board loaded and a lists window on it, made once per scale.
struct ListsRig {
  std::unique_ptr<LargeBoardView> view;
  ListsWindow lists;

  explicit ListsRig(int scale)
      : view(LoadLargeBoardView(scale)),
        lists(
            nullptr, view->v, [](const std::function<void()>& call) { call(); }, nullptr) {}
};

ListsRig& Rig(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<ListsRig>> rigs;
  auto& rig = rigs[state.range(0)];
  if (!rig) rig = std::make_unique<ListsRig>(static_cast<int>(state.range(0)));
  return *rig;
}

// A board was loaded and the window is opened: everything is built again and painted.
void BM_OpenListsWindow(benchmark::State& state) {
  ListsRig& rig = Rig(state);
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
BENCHMARK(BM_OpenListsWindow)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// Typing "n123" and clearing it again in the Nets tab, a keystroke per iteration: the
// first letter and the clearing filter every row, the others only the rows still shown.
void BM_FilterKeystroke(benchmark::State& state) {
  ListsRig& rig = Rig(state);
  rig.lists.Open();
  rig.lists.Tabs().setCurrentWidget(&rig.lists.Tab(ListKind::Nets));
  QLineEdit& filter = rig.lists.Tab(ListKind::Nets).Filter();
  const QString typed = QStringLiteral("n123");
  int next = 0;
  for (auto _ : state) {
    filter.setText(typed.left(next));
    rig.lists.repaint();
    next = (next + 1) % (typed.size() + 1);
  }
}
BENCHMARK(BM_FilterKeystroke)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// The worst keystroke: a first letter that every row is tested against, in the Nets tab
// (names) and the Nails tab (name, net, type and grid).
void FilterFirstLetter(benchmark::State& state, ListKind kind) {
  ListsRig& rig = Rig(state);
  rig.lists.Open();
  rig.lists.Tabs().setCurrentWidget(&rig.lists.Tab(kind));
  QLineEdit& filter = rig.lists.Tab(kind).Filter();
  for (auto _ : state) {
    filter.setText(QStringLiteral("1"));
    state.PauseTiming();
    filter.clear();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rig.lists.Tab(kind).List()->RowCount());
}
void BM_FilterFirstLetter(benchmark::State& state) {
  FilterFirstLetter(state, ListKind::Nets);
}
BENCHMARK(BM_FilterFirstLetter)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);
void BM_FilterNailsFirstLetter(benchmark::State& state) {
  FilterFirstLetter(state, ListKind::Nails);
}
BENCHMARK(BM_FilterNailsFirstLetter)->Apply(AtBoardScales)->Unit(benchmark::kMillisecond);

// A spacing typed in the Report tab, from the closest pairs to far wider than the board:
// the time until the pairs are shown, and the longest the window's thread was held at a
// time meanwhile (the report without its pairs, then the pairs' table filled).
void BM_ReportSpacingTyped(benchmark::State& state) {
  ListsRig& rig = Rig(state);
  rig.lists.Open();
  rig.lists.Tabs().setCurrentWidget(&rig.lists.Report());
  ReportTab& report = rig.lists.Report();
  report.ListChoice().setCurrentIndex(5);  // the nail pairs
  auto* spacing = report.findChild<QLineEdit*>(QStringLiteral("txtSpacing"));
  const QString typed = QString::number(state.range(1));
  double longest = 0;
  using Clock = std::chrono::steady_clock;
  const auto held = [&](const auto& work) {
    const auto start = Clock::now();
    work();
    longest =
        std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  for (auto _ : state) {
    spacing->setText(typed);
    held([&] { emit spacing->editingFinished(); });
    while (report.Searching()) held([] { QApplication::processEvents(QEventLoop::AllEvents, 5); });
  }
  state.counters["longest_held_ms"] = longest;
  state.counters["rows"] = report.Table().rowCount();
}
BENCHMARK(BM_ReportSpacingTyped)
    ->ArgsProduct({{1, 8}, {5, 300, 1000000000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
