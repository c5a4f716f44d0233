#pragma once
// A viewer on a recording canvas and a fake shell, and short builders of records, for the
// tests of probing and gestures.

#include <string>

#include "model/Viewer.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

// 1000 x 600 pixels at 15 twips per pixel.
inline constexpr float kCanvasWidth = 15000;
inline constexpr float kCanvasHeight = 9000;

struct ProbeRig {
  RecordingSurface canvas{kCanvasWidth, kCanvasHeight};
  RecordingSurface navigator{3000, 2000};
  FakeShell shell;
  Viewer v{canvas, navigator, shell, nullptr};

  // Top side shown, and a mark size r = BoardScale / MarkSizeDivisor of 1 canvas unit.
  ProbeRig() {
    v.ShowTop = true;
    v.BoardScale = 130;
  }
};

inline PinRecord MakePin(double x, double y, std::string part = "U1", std::string name = "1",
                         std::string net = "GND", int16_t colour = 7) {
  PinRecord p;
  p.X = x, p.Y = y;
  p.Part = std::move(part), p.Name = std::move(name), p.Net = std::move(net);
  p.Colour = colour;
  return p;
}

inline NailRecord MakeNail(double x, double y, std::string nail = "1", std::string net = "GND",
                           std::string type = "T", std::string grid = "A1",
                           int16_t colour = 7) {
  NailRecord n;
  n.X = x, n.Y = y;
  n.Nail = std::move(nail), n.NetName = std::move(net);
  n.Type = std::move(type), n.Grid = std::move(grid);
  n.Colour = colour;
  return n;
}

inline PartBox MakeBox(double x1, double y1, double x2, double y2, std::string name = "U1",
                       int16_t colour = 7) {
  PartBox b;
  b.X1 = x1, b.Y1 = y1, b.X2 = x2, b.Y2 = y2;
  b.Name = std::move(name);
  b.Colour = colour;
  return b;
}

}  // namespace orvane::test
