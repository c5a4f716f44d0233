#pragma once
// Where the lists window opens: beside the main window, never over its menu, its row of
// controls or its navigator.

#include <QRect>
#include <QSize>

namespace orvane {

// Screen rectangles of the main window's parts that the lists window keeps clear of.
struct MainWindowPlaces {
  QRect frame;      // the main window with its frame
  QRect canvas;     // the board canvas
  QRect navigator;  // the navigator over the canvas's corner; empty while hidden
};

// The lists window's frame, at most wanted in size: in the room on the screen's free area
// right of the main window, else left of it, where that room is at least least wide; where
// neither is (the main window fills the screen), over the canvas's right side, from its
// top down, left clear of the navigator.
QRect ListsPlace(const QRect& screen, const MainWindowPlaces& main, QSize wanted, int least);

}  // namespace orvane
