#pragma once
// A viewer on a recording canvas and a fake shell, with short builders of records, for
// the find commands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Viewer.h"
#include "support/RecordingViewer.h"

namespace orvane::test {

// "：", the full-width colon of the prompts.
inline const std::string kWideColon = "\xEF\xBC\x9A";

inline PinRecord Pin(std::string part, int16_t pin, double x = 0, double y = 0,
                     std::string name = "", std::string net = "") {
  return {.X = x,
          .Y = y,
          .Pin = pin,
          .Name = std::move(name),
          .Part = std::move(part),
          .Layer = 1,
          .Net = std::move(net),
          .Colour = 7};
}

inline NailRecord Nail(std::string nail, double x = 0, double y = 0, std::string net = "",
                       std::string type = "", std::string grid = "") {
  return {.X = x,
          .Y = y,
          .Nail = std::move(nail),
          .Type = std::move(type),
          .Grid = std::move(grid),
          .NetName = std::move(net),
          .Colour = 7};
}

inline PartBox Box(std::string name, double x1, double y1, double x2, double y2) {
  return {.X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .Name = std::move(name), .Colour = 7};
}

template <class Record>
std::vector<int16_t> Colours(const std::vector<Record>& records) {
  std::vector<int16_t> out;
  for (const auto& r : records) out.push_back(r.Colour);
  return out;
}

// A loaded board on a canvas of 9000 x 6000 twips, top side shown at scale 1000, fitted
// with extents 9 x 6 file units, so that the fit scale is 900. Each test fills the arrays.
struct FindRig : RecordingViewer {
  FindRig() {
    v.ShowTop = true;
    v.BoardScale = 1000;
    v.CentreX = 4500;
    v.CentreY = 3000;
    v.ExtentX = 9;
    v.ExtentY = 6;
    shell.enabled = true;
  }
};

}  // namespace orvane::test
