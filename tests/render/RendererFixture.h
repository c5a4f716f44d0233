#pragma once
// A viewer on recording surfaces (RecordingViewer) for the renderer. The records come from
// support/Records.h.

#include <gtest/gtest.h>

#include "model/Viewer.h"
#include "support/RecordingViewer.h"
#include "support/Records.h"

namespace orvane::test {

class RendererFixture : public ::testing::Test, protected RecordingViewer {
 protected:
  using Op = RecordingSurface::Op;

  RendererFixture() {
    v.ShowTop = true;
    v.BoardScale = 1300;  // mark size 10 twips
    v.ExtentX = 10;
    v.ExtentY = 10;
  }
};

}  // namespace orvane::test
