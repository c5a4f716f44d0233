#pragma once
// What a redraw of a large board visits. Each shown array of more than a few thousand
// records gets a grid of where its records lie (DrawGrid), kept through pans, zooms and
// turns, so that a zoomed view visits only the records of the cells on screen; and while
// every mark is under a pixel, a frame of the view: the pixel each mark covers, the last
// mark of each pixel alone kept, drawn as dots without reading the records again until
// the view changes. Records that carry a label are always visited as the plain redraw
// visits them. Both ways draw exactly the pixels of the plain redraw.
//
// The colours are kept per record and read again only for the records a highlight list
// names now or named at the last redraw: a record carries another colour than at the
// build only while its list names it, and leaves the list with the normal colour (the
// lists are how colours are restored), so no redraw reads every record's colour.

#include <cstddef>
#include <functional>

#include "render/Paint.h"

namespace orvane {

// The three arrays of the shown side that the redraw draws, in its order.
enum class DrawLayer { Pins, Parts, Nails };

// Calls draw(i) for the records of the layer that the redraw must draw itself, in index
// order: every record of a small array or of a surface without pixels; otherwise those
// that may show on the canvas or carry a label, the rest being drawn from the frame.
// labelAll: every record of the layer carries a label (part names shown).
void DrawLayerRecords(const Paint& p, DrawLayer layer, bool labelAll,
                      const std::function<void(size_t)>& draw);

// Brings the frames of both sides' layers up to the view, the other side's on a thread of
// its own beside this one: what DrawLayerRecords of each layer would build first, built
// at once. Draws nothing; the drawing then finds them made. shown and other: the surfaces
// (the canvas or a pane of it) each side is to be drawn on. meanwhile runs on this thread
// while the other side's frames are made: work that touches no records or frames, such as
// clearing the canvas.
void PrepareBothSides(const Viewer& v, DrawCache& cache, DrawingSurface& shown, bool shownTop,
                      DrawingSurface& other, const std::function<void()>& meanwhile = {});

// Calls visit(i), in index order, for every record of the layer whose colour may differ
// from its normal colour: a superset of them. Right after DrawLayerRecords of the layer.
void VisitColoured(const Paint& p, DrawLayer layer, const std::function<void(size_t)>& visit);

}  // namespace orvane
