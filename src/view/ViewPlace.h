#pragma once
// The view as a place on the board that outlasts the canvas coordinates: the side, the view
// of the sides, the zoom against the fit and the board point at the middle of the canvas (of
// the shown side's pane, with both sides shown). Kept for a board between runs, and read by
// the navigator.

#include "model/Viewer.h"

namespace orvane {

struct ViewPlace {
  bool top = true;
  double zoom = 1;   // the scale against the load's fit
  FilePoint centre;  // the board point at the middle of the canvas, in file units
  SideView sides = SideView::OneSide;
};

// The scale against the load's fit: 2 after a zoom in from the fit.
inline double ZoomLevel(const View& view) {
  return view.Frame.ZoomLevel();
}

// "Zoom 2x", "Zoom 0.5x", "Zoom 1.37x".
std::string ZoomLevelText(const View& view);

ViewPlace PlaceOf(const Viewer& v);

// Shows the sides as the place does, turns to its side, zooms to its level (within ZoomAt's
// limits) about the middle of the canvas and brings its centre there; redraws.
void GoToPlace(Viewer& v, const ViewPlace& place);

// Brings board point at (in file units) to the middle of the canvas; redraws.
void CentreOnFilePoint(Viewer& v, const FilePoint& at);

}  // namespace orvane
