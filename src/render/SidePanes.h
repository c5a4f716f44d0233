#pragma once
// Drawing the views of both sides (model/SideViews.h): the other side faint under the
// shown one, or the two panes side by side with their captions.

#include <functional>

#include "model/Viewer.h"

namespace orvane {

// Keeps the side flag and the pane's state as they are, and puts them back when it ends.
class SideScope {
 public:
  explicit SideScope(Viewer& v);
  ~SideScope();
  SideScope(const SideScope&) = delete;
  SideScope& operator=(const SideScope&) = delete;

 private:
  Viewer& v_;
  bool showTop_;
  bool swapped_;
  PaneMode mode_;
  bool faint_;
};

// The other side's records stand for the shown side's (the side flag flipped), drawn onto
// the pane in mode, faint or not. Nothing of the records changes.
void ShowOtherSide(Viewer& v, PaneMode mode, bool faint);

// The side flag and the pane as they are between redraws: the shown side, on the whole
// canvas or, with both sides shown, on the left pane.
void ShowShownSide(Viewer& v);

// Draws one side's layers onto a surface: the side painted, and the surface (the canvas, or
// a pane over it) it goes on.
using DrawSide = std::function<void(DrawingSurface& canvas, bool top)>;

// Where the shown side goes on the canvas: the whole of it, or its left pane while both
// sides are shown.
PaneMode ShownPaneMode(const SideViews& sides);

// Clears canvas (background picture removed) and draws the layers of both sides as the view
// of the sides asks, changing nothing of the viewer: the shown side once; the other side
// faint, then the shown side; or the shown side in the left pane and the other side in the
// right, with a divider and the captions TOP and BOTTOM. The other side's layer is kept in
// cache when canvas keeps pictures.
void DrawSideViews(const Viewer& v, DrawingSurface& canvas, DrawCache& cache,
                   const DrawSide& drawSide);

}  // namespace orvane
