#pragma once
// A viewer on recording surfaces: a 9000 x 6000 twip canvas and a 1800 x 1200 navigator.

#include <gtest/gtest.h>

#include "model/Viewer.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

class RendererFixture : public ::testing::Test {
 protected:
  using Op = RecordingSurface::Op;

  RecordingSurface canvas{9000, 6000};
  RecordingSurface navigator{1800, 1200};
  FakeShell shell;
  Viewer v{canvas, navigator, shell,
           [](const std::string&) -> Result<Tables> { return Error{"no file here"}; }};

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
