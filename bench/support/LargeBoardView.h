#pragma once
// The large board loaded into a viewer on a 1920 x 1080 pixel canvas, as the window shows
// it, for the benchmarks of drawing and of the view operations.

#include <benchmark/benchmark.h>

#include <memory>

#include "model/Viewer.h"
#include "qt/QImageSurface.h"
#include "support/QuietShell.h"

namespace orvane::bench {

struct LargeBoardView {
  QImageSurface canvas;
  QImageSurface navigator;
  QuietShell shell;
  Viewer v;

  explicit LargeBoardView(int scale);
};

// The tables of the large board at the given scale, generated once per process.
const Tables& LargeBoardTablesAt(int scale);

// A fresh view of the large board at the given scale (see LargeBoardTables), fitted after
// its load. Aborts when the load fails.
std::unique_ptr<LargeBoardView> LoadLargeBoardView(int scale = 1);

// The scales every benchmark of the large board runs at: 1 and 8 times the area.
void AtBoardScales(benchmark::internal::Benchmark* b);

}  // namespace orvane::bench
