#pragma once
// The large board loaded into a viewer on a 1920 x 1080 pixel canvas, as the window shows
// it, for the benchmarks of drawing and of the view operations.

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

  LargeBoardView();
};

// A fresh view of the large board, fitted after its load. Aborts when the load fails.
std::unique_ptr<LargeBoardView> LoadLargeBoardView();

}  // namespace orvane::bench
