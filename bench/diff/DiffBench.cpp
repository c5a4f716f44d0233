// Two revisions of the large board compared, beyond their loads: the board against a copy
// with a few hundred planted changes, and against the same copy with its origin moved, at 1
// and 8 times the area (the latter 523,776 pins and 262,144 nails each).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "compare/BoardDiff.h"
#include "largeboard/LargeBoard.h"

namespace orvane::bench {
namespace {

constexpr float kCanvasWidth = 8895, kCanvasHeight = 6135;  // ovdtool's canvas

std::optional<size_t> ColumnOf(const Table& t, const char* name) {
  for (size_t c = 0; c < t.columns.size(); ++c)
    if (t.columns[c].name == name) return c;
  return std::nullopt;
}

// Every 1000th nail moved by 0.5, every 2000th nail on another net, every 100th net of the
// pins renamed, and everything shifted by (dx, dy).
Tables Revised(Tables t, double dx, double dy) {
  for (Table& table : t) {
    const auto x = ColumnOf(table, table.name == "layout" ? "x" : "X");
    const auto y = ColumnOf(table, table.name == "layout" ? "y" : "Y");
    const auto net = ColumnOf(table, table.name == "pin" ? "Net" : "NetName");
    if (!x || !y) continue;
    for (size_t r = 0; r < table.rows.size(); ++r) {
      auto& row = table.rows[r];
      double *px = std::get_if<double>(&row[*x]), *py = std::get_if<double>(&row[*y]);
      if (px == nullptr || py == nullptr) continue;
      *px += dx, *py += dy;
      if (table.name == "Nail" && r % 1000 == 0) *px += 0.5;
      if (!net) continue;
      if (table.name == "Nail" && r % 2000 == 1) row[*net] = std::string("MOVED");
      std::string* name = std::get_if<std::string>(&row[*net]);
      if (name != nullptr && std::hash<std::string>{}(*name) % 100 == 0) *name += "_R";
    }
  }
  return t;
}

FileBoard Read(const Tables& tables) {
  BoardReading r = ReadBoard(tables, "large.ovd", ReadSettings{kCanvasWidth, kCanvasHeight});
  if (!r.board) std::abort();
  return FileBoardOf(std::move(*r.board), std::move(r.notices));
}

struct Pair {
  FileBoard old, now;
};

// The boards of a scale and a shift, read once per process.
const Pair& BoardsAt(int scale, bool shifted) {
  static std::map<std::pair<int, bool>, std::unique_ptr<Pair>> pairs;
  auto& p = pairs[{scale, shifted}];
  if (!p) {
    const Tables tables = LargeBoardTables(scale);
    p = std::make_unique<Pair>(
        Pair{Read(tables), Read(Revised(tables, shifted ? 12.5 : 0, shifted ? -7.25 : 0))});
  }
  return *p;
}

void Compare(benchmark::State& state, bool shifted) {
  const Pair& boards = BoardsAt(static_cast<int>(state.range(0)), shifted);
  for (auto _ : state) {
    const BoardDiff diff = CompareBoards(boards.old, boards.now);
    state.counters["changes"] = static_cast<double>(diff.Count());
    state.counters["shifted"] = diff.shift ? 1 : 0;
  }
  state.counters["pins"] =
      static_cast<double>(boards.now.board.TopPins.size() + boards.now.board.BottomPins.size());
}

void BM_CompareBoards(benchmark::State& state) {
  Compare(state, false);
}
BENCHMARK(BM_CompareBoards)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_CompareShiftedBoards(benchmark::State& state) {
  Compare(state, true);
}
BENCHMARK(BM_CompareShiftedBoards)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane::bench
