#pragma once
// One in-place rewrite of every coordinate of the board, shared by pan, zoom and turn.

#include "model/Records.h"

namespace orvane {

// Replaces every X coordinate x of all seven arrays by fx(x) and every Y coordinate y by
// fy(y), array by array in the order Outline, TopPins, BottomPins, TopParts, BottomParts,
// TopNails, BottomNails, each from index 0 up. Texts, colours and R stay untouched.
// Allocates nothing.
template <class FX, class FY>
void RewriteCoordinates(Board& b, FX fx, FY fy) {
  for (auto& p : b.Outline) p.X = fx(p.X), p.Y = fy(p.Y);
  for (auto& p : b.TopPins) p.X = fx(p.X), p.Y = fy(p.Y);
  for (auto& p : b.BottomPins) p.X = fx(p.X), p.Y = fy(p.Y);
  for (auto* parts : {&b.TopParts, &b.BottomParts}) {
    for (auto& p : *parts) {
      p.X1 = fx(p.X1), p.Y1 = fy(p.Y1);
      p.X2 = fx(p.X2), p.Y2 = fy(p.Y2);
    }
  }
  for (auto& n : b.TopNails) n.X = fx(n.X), n.Y = fy(n.Y);
  for (auto& n : b.BottomNails) n.X = fx(n.X), n.Y = fy(n.Y);
}

}  // namespace orvane
