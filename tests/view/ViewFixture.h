#pragma once
// A viewer on a recording canvas with a small hand-made board, for the view operations.

#include <gtest/gtest.h>

#include "support/RecordingViewer.h"
#include "support/Records.h"

namespace orvane::test {

class ViewFixture : public ::testing::Test, protected RecordingViewer {
 protected:
  ViewFixture() { Reset(); }

  // The small board fitted at scale 1000, top side shown, a board loaded.
  void Reset() {
    Board& b = v.board;
    b.Outline = {{100, 100}, {900, 100}, {900, 500}, {100, 100}};
    b.TopPins = {Pin(200, 200, "U1", "1", "GND", 7, 1, 1)};
    b.BottomPins = {Pin(300, 250, "R1", "2", "VCC", 7, 2, 2)};
    b.TopParts = {Box(150, 150, 250, 260)};
    b.BottomParts = {Box(280, 230, 320, 270, "R1")};
    b.TopNails = {Nail(400, 300)};
    b.BottomNails = {Nail(450, 350, "2", "VCC", "T", "B2")};
    v.view.ShowTop = true;
    v.view.BoardScale = 1000;
    v.view.CentreX = 500;
    v.view.CentreY = 300;
    v.view.ExtentX = 10;
    v.view.ExtentY = 6;
    v.controls.commandsEnabled = true;
  }

  // Every X and Y coordinate of the board, in rewrite order.
  std::vector<double> Coordinates() const {
    std::vector<double> out;
    const Board& b = v.board;
    for (const auto& p : b.Outline) out.insert(out.end(), {p.X, p.Y});
    for (const auto* pins : {&b.TopPins, &b.BottomPins})
      for (const auto& p : *pins) out.insert(out.end(), {p.X, p.Y});
    for (const auto* parts : {&b.TopParts, &b.BottomParts})
      for (const auto& p : *parts) out.insert(out.end(), {p.X1, p.Y1, p.X2, p.Y2});
    for (const auto* nails : {&b.TopNails, &b.BottomNails})
      for (const auto& n : *nails) out.insert(out.end(), {n.X, n.Y});
    return out;
  }
};

}  // namespace orvane::test
