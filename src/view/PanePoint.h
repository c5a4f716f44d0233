#pragma once
// A pointer event on the canvas while both sides are shown: which pane it falls in, and
// its point in the view's own frame (the left pane's). An event in the right pane runs
// with the other side's records standing for the shown side's, so that the gestures,
// probes and hover readouts answer for that side unchanged.

#include <optional>

#include "model/Viewer.h"
#include "render/SidePanes.h"

namespace orvane {

// Which pane decides: the one under the point (a press, a move without a button, the
// wheel), or the one of the last press (a drag's moves and its release).
enum class PaneOf { Point, Press };

class PanePoint {
 public:
  // Rewrites x, in canvas twips, to the pane's frame.
  PanePoint(Viewer& v, float& x, PaneOf choice);
  PanePoint(const PanePoint&) = delete;
  PanePoint& operator=(const PanePoint&) = delete;

 private:
  std::optional<SideScope> scope_;  // set while the event is the right pane's
};

// Whether canvas point x (twips) lies in the right pane of both sides shown.
bool InRightPane(const Viewer& v, double x);

}  // namespace orvane
