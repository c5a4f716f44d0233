#pragma once
// A viewer on recording surfaces and a fake shell: by default a 9000 x 6000 twip canvas, a
// 1800 x 1200 navigator and no board file behind it. Rigs that need other sizes or a board
// file pass them to the constructor.

#include <utility>

#include "model/Viewer.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

// The width and height of a recording surface, in twips.
struct SurfaceSize {
  float width = 0;
  float height = 0;
};

struct RecordingViewer {
  explicit RecordingViewer(SurfaceSize canvasSize = {9000, 6000},
                           SurfaceSize navigatorSize = {1800, 1200},
                           BoardFileReader read = NoBoardFile)
      : canvas(canvasSize.width, canvasSize.height),
        navigator(navigatorSize.width, navigatorSize.height),
        v{canvas, navigator, shell, std::move(read)} {}
  RecordingViewer(const RecordingViewer&) = delete;
  RecordingViewer& operator=(const RecordingViewer&) = delete;

  // How often the canvas was cleared: once per redraw.
  size_t Redraws() const { return canvas.Calls(RecordingSurface::Op::Clear).size(); }

  static Result<Tables> NoBoardFile(const std::string&) { return Error{"no file here"}; }

  RecordingSurface canvas;
  RecordingSurface navigator;
  FakeShell shell;
  Viewer v;
};

}  // namespace orvane::test
