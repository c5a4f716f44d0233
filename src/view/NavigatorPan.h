#pragma once
// The navigator moves the view: a click brings the board point under it to the middle of
// the canvas, a drag moves the view box with the pointer. Positions are navigator twips on
// the thumbnail, which the load drew of the outline as it lay then, a k-th of its size
// (mirrored while the bottom side is shown).

#include "model/Viewer.h"

namespace orvane {

// The file's units on the thumbnail as the load drew it: the frame of the view then, a
// k-th of its size.
FileFrame ThumbnailFrameOf(const Viewer& v);

// The board point, in file units, under navigator point (x, y), and back.
FilePoint FileOfNavigator(const Viewer& v, double x, double y);
FilePoint NavigatorOfFile(const Viewer& v, const FilePoint& at);

// Centres the view on the board point under navigator point (x, y); redraws.
void NavigatorClick(Viewer& v, float x, float y);

// Moves the view box by (dx, dy) navigator twips; redraws.
void NavigatorDrag(Viewer& v, float dx, float dy);

}  // namespace orvane
