#pragma once
// Short builders of board records for tests, all in one argument order: the position first,
// then the record's own name, then its other texts, then the colour, then the numbers.
// What a test leaves out takes the default written beside it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

namespace orvane::test {

// A pin of part "U1" named "1" on net "GND", colour 7, pin number 0, on both sides (layer 0).
inline PinRecord Pin(double x, double y, std::string part = "U1", std::string name = "1",
                     std::string net = "GND", int16_t colour = 7, int16_t number = 0,
                     int16_t layer = 0) {
  return {.X = x,
          .Y = y,
          .Pin = number,
          .Name = std::move(name),
          .Part = std::move(part),
          .Layer = layer,
          .Net = std::move(net),
          .Colour = colour};
}

// A nail "1" on net "GND", of type "T" in grid "A1", colour 7.
inline NailRecord Nail(double x, double y, std::string nail = "1", std::string net = "GND",
                       std::string type = "T", std::string grid = "A1", int16_t colour = 7) {
  return {.X = x,
          .Y = y,
          .Nail = std::move(nail),
          .Type = std::move(type),
          .Grid = std::move(grid),
          .NetName = std::move(net),
          .Colour = colour};
}

// The box of part "U1" from corner (x1, y1) to corner (x2, y2), colour 7.
inline PartBox Box(double x1, double y1, double x2, double y2, std::string name = "U1",
                   int16_t colour = 7) {
  return {.X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Name = std::move(name), .Colour = colour};
}

// The colours of records, in their order.
template <class Record>
std::vector<int16_t> Colours(const std::vector<Record>& records) {
  std::vector<int16_t> out;
  for (const auto& r : records) out.push_back(r.Colour);
  return out;
}

}  // namespace orvane::test
