#pragma once
// A viewer on recording surfaces (RecordingViewer) with a canvas of 1000 x 600 pixels, for
// the tests of probing and gestures. The records come from support/Records.h.

#include "model/Viewer.h"
#include "support/RecordingViewer.h"
#include "support/Records.h"

namespace orvane::test {

// 1000 x 600 pixels at 15 twips per pixel.
inline constexpr float kCanvasWidth = 15000;
inline constexpr float kCanvasHeight = 9000;

struct ProbeRig : RecordingViewer {
  // Top side shown, and a mark size r = BoardScale / MarkSizeDivisor of 1 canvas unit.
  ProbeRig() : RecordingViewer({kCanvasWidth, kCanvasHeight}, {3000, 2000}) {
    v.view.ShowTop = true;
    v.view.BoardScale = 130;
  }
};

}  // namespace orvane::test
