#pragma once
// One painting of the board: the viewer's state, only read, the surfaces it goes on, what
// redraws keep between them and the side its layers draw. The screen paints on the viewer's
// own surfaces and cache; a picture or a print on its own. With both sides shown the same
// viewer paints each side onto a pane of its own, so the layers take the side from here,
// never from the view.

#include "model/Viewer.h"

namespace orvane {

struct Paint {
  const Viewer& v;
  DrawingSurface& canvas;
  DrawingSurface& navigator;
  DrawCache& cache;
  bool top;  // the side the layers draw
};

// The arrays and highlight lists of the side a painting draws.
inline const std::vector<PinRecord>& PaintPins(const Paint& p) {
  return p.top ? p.v.board.TopPins : p.v.board.BottomPins;
}
inline const std::vector<PartBox>& PaintParts(const Paint& p) {
  return p.top ? p.v.board.TopParts : p.v.board.BottomParts;
}
inline const std::vector<NailRecord>& PaintNails(const Paint& p) {
  return p.top ? p.v.board.TopNails : p.v.board.BottomNails;
}
inline const std::string& PaintPinHighlights(const Paint& p) {
  return p.top ? p.v.marks.TopPinHighlights : p.v.marks.BottomPinHighlights;
}
inline const std::string& PaintPartHighlights(const Paint& p) {
  return p.top ? p.v.marks.TopPartHighlights : p.v.marks.BottomPartHighlights;
}
inline const std::string& PaintNailHighlights(const Paint& p) {
  return p.top ? p.v.marks.TopNailHighlights : p.v.marks.BottomNailHighlights;
}

// The side the window shows: a gesture in the other side's pane flips the side flag while
// it runs.
inline bool ShownSideIsTop(const Viewer& v) {
  return v.view.ShowTop != v.sides.swapped;
}

}  // namespace orvane
