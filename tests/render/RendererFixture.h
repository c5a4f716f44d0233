#pragma once
// A viewer on recording surfaces (RecordingViewer) with short builders of records, for the
// renderer.

#include <gtest/gtest.h>

#include "model/Viewer.h"
#include "support/RecordingViewer.h"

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

  static PinRecord Pin(double x, double y, int16_t colour, std::string part = "U1",
                       std::string name = "1") {
    PinRecord p;
    p.X = x, p.Y = y, p.Colour = colour, p.Part = std::move(part), p.Name = std::move(name);
    return p;
  }
  static PartBox Part(double x1, double y1, double x2, double y2, int16_t colour,
                      std::string name = "U1") {
    return PartBox{x1, y1, x2, y2, std::move(name), colour};
  }
  static NailRecord Nail(double x, double y, int16_t colour, std::string nail = "7") {
    NailRecord n;
    n.X = x, n.Y = y, n.Colour = colour, n.Nail = std::move(nail);
    return n;
  }
};

}  // namespace orvane::test
