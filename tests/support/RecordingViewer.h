#pragma once
// A viewer on recording surfaces: a 9000 x 6000 twip canvas, a 1800 x 1200 navigator and a
// fake shell. No board file stands behind it unless a test sets readBoardFile.

#include "model/Viewer.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

struct RecordingViewer {
  RecordingViewer() = default;
  RecordingViewer(const RecordingViewer&) = delete;
  RecordingViewer& operator=(const RecordingViewer&) = delete;

  // How often the canvas was cleared: once per redraw.
  size_t Redraws() const { return canvas.Calls(RecordingSurface::Op::Clear).size(); }

  RecordingSurface canvas{9000, 6000};
  RecordingSurface navigator{1800, 1200};
  FakeShell shell;
  Viewer v{canvas, navigator, shell,
           [](const std::string&) -> Result<Tables> { return Error{"no file here"}; }};
};

}  // namespace orvane::test
