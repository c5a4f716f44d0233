#pragma once
// Placing the labels of marked items so that none covers another, as map labels are
// placed: each at its own mark where it fits, else moved a little off it with a leader
// line back to the mark, else left out.

#include <string>
#include <vector>

#include "model/DrawingSurface.h"

namespace orvane {

// A label wanted with its top-left corner at (x, y): the place its mark gives it.
struct WantedLabel {
  float x, y;
  std::string text;
};

// Prints the labels on the surface in order, the first ones placed first, none over
// another: at its own place, else at one of a few places around it (with a line from the
// mark to the label), else not at all. Labels whose place is off the surface are left out.
// Returns how many were left out for want of room.
size_t PrintLabels(DrawingSurface& surface, const std::vector<WantedLabel>& labels);

}  // namespace orvane
