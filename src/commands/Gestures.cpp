#include "commands/Gestures.h"

#include <algorithm>
#include <cmath>

#include "commands/MeasureMode.h"
#include "probe/Highlights.h"
#include "probe/NailDetail.h"
#include "probe/Probe.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/PanePoint.h"
#include "view/Zoom.h"

namespace orvane {
namespace {

// Whether (x, y) lies closer to the press point than the drag distance.
bool NearThePress(const Viewer& v, float x, float y) {
  return std::abs(x - v.gesture.PressX) + std::abs(y - v.gesture.PressY) < v.gesture.ClickDistance;
}

void ReleaseLeft(Viewer& v, float x, float y) {
  // A release at the press point, or near it without a drag begun, is a click; otherwise
  // the pointer moved the board.
  if ((x == v.gesture.PressX && y == v.gesture.PressY) ||
      (!v.gesture.DragBegun && NearThePress(v, x, y))) {
    if (MeasureClick(v, v.gesture.PressX, v.gesture.PressY)) return;  // it redraws
    ProbePinsAndNails(v);
    if (IsHighlightListEmpty(v.marks.TopPinHighlights + v.marks.BottomPinHighlights +
                             v.marks.TopNailHighlights + v.marks.BottomNailHighlights))
      ProbeParts(v);
  }
  RedrawBoard(v);
}

// Moves the box's top-left corner to the canvas origin and zooms about the origin so the
// box fills the canvas in its tighter direction.
void ZoomToBox(Viewer& v, float x, float y) {
  const float left = std::min(v.gesture.PressX, x);
  const float right = std::max(v.gesture.PressX, x);
  const float top = std::min(v.gesture.PressY, y);
  const float bottom = std::max(v.gesture.PressY, y);
  // A flat box has no zoom factor; the redraw still removes its outline.
  if (right != left && bottom != top) {
    float factor = v.Picture1.Width() / (right - left);
    const float byHeight = v.Picture1.Height() / (bottom - top);
    if (byHeight < factor) factor = byHeight;
    PanBy(v, -left, -top);
    ZoomAt(v, factor, 0, 0);
  }
  RedrawBoard(v);
}

void ReleaseRightClick(Viewer& v) {
  if (!v.controls.chkEnableRightMouse) {
    RedrawBoard(v);
    return;
  }
  ProbePinsAndNails(v);
  RedrawBoard(v);
  if (IsHighlightListEmpty(v.marks.TopNailHighlights + v.marks.BottomNailHighlights)) return;
  ShowNailDetail(v);
  RedrawBoard(v);
}

}  // namespace

void MousePress(Viewer& v, int button, float x, float y) {
  v.sides.pressInRight = InRightPane(v, x);
  const PanePoint pane(v, x, PaneOf::Press);
  v.gesture.PressX = x;
  v.gesture.PressY = y;
  v.gesture.ZoomBoxShown = false;
  v.gesture.DragBegun = false;
  v.gesture.PressButton = static_cast<int16_t>(button);
  v.gesture.PressImage = v.Picture1.Snapshot();
  // Clearing the canvas then brings back the board as it looked at the press, under the
  // zoom box.
  if (button == kButtonRight) v.Picture1.SetBackgroundPicture(v.gesture.PressImage);
}

// A drag begins only once the pointer has gone the drag distance from the press. Until
// then nothing moves and the last position stays, so the first pan covers the way.
bool DragGoesOn(Viewer& v, float x, float y) {
  if (!v.gesture.DragBegun && NearThePress(v, x, y)) return false;
  v.gesture.DragBegun = true;
  return true;
}

void MouseMove(Viewer& v, int buttons, float x, float y) {
  const PanePoint pane(v, x, buttons != 0 ? PaneOf::Press : PaneOf::Point);
  if ((buttons == kButtonLeft || buttons == kButtonRight) && !DragGoesOn(v, x, y)) return;
  if (buttons == kButtonLeft) {
    const float dx = x - v.gesture.LastMouseX;
    const float dy = y - v.gesture.LastMouseY;
    PanBy(v, dx, dy);
  } else if (buttons == kButtonRight) {
    v.Picture1.Clear();
    const PaneClip clip(v.sides.canvas);  // the box stays in the pane it is drawn in
    v.Picture1.Box(v.gesture.PressX, v.gesture.PressY, x, y, v.Picture1.ForeColour());
    v.gesture.ZoomBoxShown = true;
  }
  v.gesture.LastMouseX = x;
  v.gesture.LastMouseY = y;
  ShowPointerPosition(v, x, y);
}

void LeftMoveBeforeRelease(Viewer& v, float x, float y) {
  const PanePoint pane(v, x, PaneOf::Press);
  if (!DragGoesOn(v, x, y)) return;
  const float dx = x - v.gesture.LastMouseX;
  const float dy = y - v.gesture.LastMouseY;
  ShiftBy(v, dx, dy);
  v.gesture.LastMouseX = x;
  v.gesture.LastMouseY = y;
}

void MouseRelease(Viewer& v, int button, float x, float y) {
  const PanePoint pane(v, x, PaneOf::Press);
  if (button == kButtonLeft)
    ReleaseLeft(v, x, y);
  else if (v.gesture.ZoomBoxShown && !NearThePress(v, x, y))  // a smaller box is a click
    ZoomToBox(v, x, y);
  else
    ReleaseRightClick(v);
}

void MouseDoubleClick(Viewer& v) {
  const float factor = v.gesture.PressButton == kButtonLeft ? 2.0f : 0.5f;
  ZoomAt(v, factor, v.gesture.LastMouseX, v.gesture.LastMouseY);
}

}  // namespace orvane
