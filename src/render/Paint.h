#pragma once
// One painting of the board: the viewer's state, only read, the surfaces it goes on and what
// redraws keep between them. The screen paints on the viewer's own surfaces and cache; a
// picture or a print on its own.

#include "model/Viewer.h"

namespace orvane {

struct Paint {
  const Viewer& v;
  DrawingSurface& canvas;
  DrawingSurface& navigator;
  DrawCache& cache;
};

}  // namespace orvane
