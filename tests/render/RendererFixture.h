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
    v.view.ShowTop = true;
    v.view.BoardScale = 1300;  // mark size 10 twips
    v.view.ExtentX = 10;
    v.view.ExtentY = 10;
  }
};

}  // namespace orvane::test
