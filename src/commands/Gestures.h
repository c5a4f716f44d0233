#pragma once
// The mouse gestures on the canvas. The canvas widget only feeds these; positions are in
// canvas twips. Buttons: 1 left, 2 right, 4 middle.
//
// A double click must reach these as press, release, double click, release (the second
// press is not passed on): the second release then redraws the zoomed view and, at an
// unmoved pointer, probes again at the first press.

#include "model/Viewer.h"

namespace orvane {

inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;
inline constexpr int kButtonMiddle = 4;

// Remembers the press (position, button, a snapshot of the canvas); a right press makes
// the snapshot the canvas's background picture, which the zoom box is drawn over.
void MousePress(Viewer& v, int button, float x, float y);

// buttons: the set of buttons held, as a bit mask. The left button alone pans by the
// step since the last move; the right button alone redraws the zoom box from the press
// point. Remembers the position as LastMouseX, LastMouseY, except that a move with the
// left or right button that has not yet gone ClickDistance from the press does nothing.
void MouseMove(Viewer& v, int buttons, float x, float y);

// A move with the left button alone just before its release: the pan of MouseMove without
// its redraw, which the release does next. Near the press it does nothing, as MouseMove.
void LeftMoveBeforeRelease(Viewer& v, float x, float y);

// Left: probes when released at the very press position, or within ClickDistance of it
// with no drag begun; then redraws. Other buttons: zooms to the zoom box when one was
// drawn reaching ClickDistance or further; else, with the right-mouse function enabled,
// probes and opens the nail detail window for a hit nail. Every release redraws.
void MouseRelease(Viewer& v, int button, float x, float y);

// Zooms in by 2 (last press left) or out by 2 (any other) about the last move position.
// Does not redraw: the release that follows does.
void MouseDoubleClick(Viewer& v);

}  // namespace orvane
