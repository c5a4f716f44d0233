#pragma once
// All state of the main window in its parts: the board, the view, the settings, the marks,
// what the controls show and the gesture in progress, with the canvas, navigator and shell that the
// procedures work through. The main window owns one; every procedure of the core takes it by
// reference.

#include <functional>
#include <memory>
#include <string>

#include "model/Controls.h"
#include "model/DrawingSurface.h"
#include "model/Gesture.h"
#include "model/Marks.h"
#include "model/ReadBoard.h"
#include "model/Records.h"
#include "model/Result.h"
#include "model/Shell.h"
#include "model/SideViews.h"
#include "model/Table.h"
#include "model/View.h"
#include "model/ViewSettings.h"

namespace orvane {

// Reads a board file (the board reader process in the program, the same in tests); the
// seam between LoadBoard and the file. A reader of tables gives them as a BoardFile.
using BoardFileReader = std::function<Result<BoardFile>(const std::string& path)>;

// What the renderer keeps between redraws of a large board (render/DrawIndex.h).
struct DrawIndexes;
// What redraws compute and keep for the next: not state, as a fresh one paints the same
// picture; checked against the board at each redraw. None until the first redraw of a large
// board.
struct DrawCache {
  std::shared_ptr<DrawIndexes> indexes;
  // The other side's layer (faint, or the right pane) as last drawn on a cleared canvas
  // that keeps pictures, and what it was drawn from: shown again while nothing of that
  // changes.
  PictureRef otherLayer;
  std::string otherLayerKey;
  // The last painting drew that layer afresh: while each painting draws it for another view
  // (a drag), none is kept.
  bool otherLayerDrawn = false;
};

struct Viewer {
  Viewer(DrawingSurface& canvas, DrawingSurface& navigator, Shell& shellOfWindow,
         BoardFileReader reader)
      : sides(canvas),
        Picture1(sides.canvas),
        picNavigate(navigator),
        shell(shellOfWindow),
        readBoardFile(std::move(reader)) {}

  // The views of both sides; it holds the pane that Picture1 is.
  SideViews sides;
  DrawingSurface& Picture1;
  DrawingSurface& picNavigate;
  Shell& shell;
  BoardFileReader readBoardFile;

  Board board;
  View view;
  ViewSettings settings;
  Marks marks;
  Controls controls;
  Gesture gesture;

  std::string CommandFile;  // the board file named on the command line, opened once shown

  // Drawn over the board on the canvas given at the end of every painting of a side, before
  // the navigator: the marks of a comparison. None when empty.
  // top is the side the canvas shows (with both sides shown, each pane is painted).
  std::function<void(const Viewer&, DrawingSurface& canvas, bool top)> DrawOver;

  // The screen's: what its redraws keep (render/Renderer.h).
  DrawCache drawCache;
};

// The arrays and highlight lists of the side shown, and the highlight lists of the other
// side; const or not as the viewer is.
template <class V>
auto& ShownPins(V& v) {
  return v.view.ShowTop ? v.board.TopPins : v.board.BottomPins;
}
template <class V>
auto& ShownParts(V& v) {
  return v.view.ShowTop ? v.board.TopParts : v.board.BottomParts;
}
template <class V>
auto& ShownNails(V& v) {
  return v.view.ShowTop ? v.board.TopNails : v.board.BottomNails;
}
template <class V>
auto& ShownPinHighlights(V& v) {
  return v.view.ShowTop ? v.marks.TopPinHighlights : v.marks.BottomPinHighlights;
}
template <class V>
auto& ShownPartHighlights(V& v) {
  return v.view.ShowTop ? v.marks.TopPartHighlights : v.marks.BottomPartHighlights;
}
template <class V>
auto& ShownNailHighlights(V& v) {
  return v.view.ShowTop ? v.marks.TopNailHighlights : v.marks.BottomNailHighlights;
}
template <class V>
auto& HiddenPinHighlights(V& v) {
  return v.view.ShowTop ? v.marks.BottomPinHighlights : v.marks.TopPinHighlights;
}
template <class V>
auto& HiddenPartHighlights(V& v) {
  return v.view.ShowTop ? v.marks.BottomPartHighlights : v.marks.TopPartHighlights;
}
template <class V>
auto& HiddenNailHighlights(V& v) {
  return v.view.ShowTop ? v.marks.BottomNailHighlights : v.marks.TopNailHighlights;
}

// Writes the status bar's first panel: held in the controls, shown by the window.
inline void ShowStatus(Viewer& v, const std::string& text) {
  v.controls.StatusText = text;
  v.shell.SetStatusText(text);
}

// The panel beside it: the pointer's position and the mode.
inline void ShowPosition(Viewer& v, const std::string& text) {
  v.controls.PositionText = text;
  v.shell.SetPositionText(text);
}

// Shows or hides the navigator.
inline void ShowNavigator(Viewer& v, bool visible) {
  v.controls.navigatorVisible = visible;
  v.shell.SetNavigatorVisible(visible);
}

// Enables every control and menu entry of the main window (after a successful load).
inline void EnableAllControls(Viewer& v) {
  v.controls.commandsEnabled = true;
  v.shell.EnableAllControls();
}

// Half the side of a pin or nail mark, divided in double precision: the size drawn and the
// size a probe hits. It follows the zoom, so it is taken afresh each time.
inline double MarkSize(const View& view, const ViewSettings& settings) {
  return static_cast<double>(view.BoardScale) / static_cast<double>(settings.MarkSizeDivisor);
}
inline double MarkSize(const Viewer& v) {
  return MarkSize(v.view, v.settings);
}

}  // namespace orvane
