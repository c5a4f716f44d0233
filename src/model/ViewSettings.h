#pragma once
// The settings of the drawing and the finds, at the values the main window loads with.

#include <array>
#include <cstdint>

#include "model/ReadBoard.h"

namespace orvane {

struct ViewSettings {
  int16_t MarkSizeDivisor = kMarkSizeDivisor;
  float PartMargin = kPartMargin;
  int32_t FindScale = 4000;
  int16_t PinNailColour = kPinNailColour;
  int16_t PinNailHighlightColour = 10;
  int16_t PartColour = kPartColour;
  int16_t PartHighlightColour = 10;
  std::array<int16_t, 4> TermColours{12, 11, 10, 13};
};

}  // namespace orvane
