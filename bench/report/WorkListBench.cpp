// The work list on the large board at 8 times its area (523,776 pin rows), in the real
// lists window: a tester's log of 50 KB resolved, one keystroke in it, and a paste of
// 20 MB, timed by the longest stretch the window's event loop is held up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

#include "qt/lists/ListsWindow.h"
#include "support/LargeBoardView.h"

namespace orvane::bench {
namespace {

constexpr int kScale = 8;

// Lines as a tester writes them: failed nets and pins, nails, parts, values and words
// that name nothing.
std::string TesterLog(size_t bytes) {
  std::string log;
  for (int i = 0; log.size() < bytes; ++i) {
    log += "FAIL " + std::to_string(10000 + i) + " SHORT N" + std::to_string(i * 37 % 9000) +
           " to N" + std::to_string(i * 53 % 9000) + " at R" + std::to_string(i % 4000 + 1) + "." +
           std::to_string(i % 2 + 1) + ", U" + std::to_string(i % 3000 + 3) + ".1; nail " +
           std::to_string(i * 11 % 200000 + 1) + " 12.5 Ohm C" + std::to_string(i % 900 + 2) + "\n";
  }
  return log;
}

struct WorkRig {
  std::unique_ptr<LargeBoardView> view;
  ListsWindow lists;
  QPlainTextEdit* text;

  WorkRig()
      : view(LoadLargeBoardView(kScale)),
        lists(
            nullptr, view->v, [](const std::function<void()>& call) { call(); }, nullptr) {
    lists.Open();
    lists.Tabs().setCurrentWidget(&lists.WorkList());
    text = &lists.WorkList().Text();
  }
};

WorkRig& Rig() {
  static WorkRig rig;
  return rig;
}

// Making the name tables when the tab is first shown after a load.
void BM_WorkListTables(benchmark::State& state) {
  WorkRig& rig = Rig();
  for (auto _ : state) {
    rig.lists.BoardLoaded();
    rig.lists.Open();
  }
}
BENCHMARK(BM_WorkListTables)->Unit(benchmark::kMillisecond);

// The name tables alone, made when the tab is first shown after a load.
void BM_TermResolver(benchmark::State& state) {
  WorkRig& rig = Rig();
  const BoardIndex index(rig.view->v.board);
  for (auto _ : state) benchmark::DoNotOptimize(TermResolver(rig.view->v.board, index));
}
BENCHMARK(BM_TermResolver)->Unit(benchmark::kMillisecond);

// A 50 KB log put into the list and resolved, every row shown.
void BM_WorkListLog50KB(benchmark::State& state) {
  WorkRig& rig = Rig();
  const QString log = QString::fromStdString(TesterLog(50 * 1024));
  for (auto _ : state) {
    rig.text->setPlainText(log);
    rig.lists.repaint();
    state.PauseTiming();
    state.counters["terms"] = static_cast<double>(rig.lists.WorkList().Terms().size());
    rig.text->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WorkListLog50KB)->Unit(benchmark::kMillisecond);

// One keystroke in the middle of that log, then its undoing: a term typed over each time.
void BM_WorkListKeystroke(benchmark::State& state) {
  WorkRig& rig = Rig();
  rig.text->setPlainText(QString::fromStdString(TesterLog(50 * 1024)));
  QTextCursor cursor = rig.text->textCursor();
  cursor.setPosition(rig.text->document()->characterCount() / 2);
  rig.text->setTextCursor(cursor);
  bool typed = false;
  for (auto _ : state) {
    if (typed)
      rig.text->textCursor().deletePreviousChar();
    else
      rig.text->insertPlainText(QStringLiteral("7"));
    typed = !typed;
    rig.lists.repaint();
  }
}
BENCHMARK(BM_WorkListKeystroke)->Unit(benchmark::kMillisecond);

// A paste of 20 MB, until its terms are resolved: the longest time the event loop did not
// run in that while is the longest the window could not answer a key.
void BM_WorkListPaste20MB(benchmark::State& state) {
  WorkRig& rig = Rig();
  const QString log = QString::fromStdString(TesterLog(20 << 20));
  double longest = 0;
  for (auto _ : state) {
    rig.text->clear();
    QApplication::clipboard()->setText(log);
    QApplication::processEvents();
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longest = std::max(longest, static_cast<double>(sinceTick.restart()));
    });
    QTimer::singleShot(0, [&] {
      sinceTick.start();
      tick.start();
      QElapsedTimer paste;
      paste.start();
      rig.text->paste();  // what Ctrl+V does
      state.counters["insert_ms"] = static_cast<double>(paste.elapsed());
    });
    QElapsedTimer whole;
    whole.start();
    do {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    } while (!rig.lists.WorkList().Working() && whole.elapsed() < 2000);
    while (rig.lists.WorkList().Working()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    tick.stop();
  }
  state.counters["longest_block_ms"] = longest;
  state.counters["terms"] = static_cast<double>(rig.lists.WorkList().Terms().size());
}
BENCHMARK(BM_WorkListPaste20MB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace orvane::bench
