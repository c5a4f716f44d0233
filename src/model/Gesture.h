#pragma once
// The mouse gesture in progress on the canvas: the press, the last pointer position, the
// drag and the zoom box.

#include <cstdint>

#include "model/DrawingSurface.h"

namespace orvane {

struct Gesture {
  float PressX = 0;
  float PressY = 0;
  int16_t PressButton = 0;
  bool ZoomBoxShown = false;
  PictureRef PressImage;  // the board as it looked at the press, behind the zoom box
  float LastMouseX = 0;
  float LastMouseY = 0;
  // How far the pointer may move from a press, in twips across plus down, and still make
  // a click: the platform's drag distance, set by the canvas (0: only the very point).
  float ClickDistance = 0;
  bool DragBegun = false;  // the pointer has gone that far since the press
};

}  // namespace orvane
