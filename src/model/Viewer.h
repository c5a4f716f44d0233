#pragma once
// All state of the main window: the board, the view, the settings, the highlight lists and
// the mouse state, with the canvas, navigator and shell that the procedures work through.
// The main window owns one; every procedure of the core takes it by reference.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/DrawingSurface.h"
#include "model/FileFrame.h"
#include "model/MeasureState.h"
#include "model/ReadBoard.h"
#include "model/Records.h"
#include "model/Result.h"
#include "model/Shell.h"
#include "model/SideViews.h"
#include "model/Table.h"

namespace orvane {

// Reads a board file (the board reader process in the program, the same in tests); the
// seam between LoadBoard and the file. A reader of tables gives them as a BoardFile.
using BoardFileReader = std::function<Result<BoardFile>(const std::string& path)>;

// What a step through the marks stands on.
enum class StepKind { Pin, Nail, Part };
// What the renderer keeps between redraws of a large board (render/DrawIndex.h).
struct DrawIndexes;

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

  // Side and view.
  bool ShowTop = false;
  int32_t BoardScale = 250;
  double CentreX = 0;
  double CentreY = 0;
  double ExtentX = 0;
  double ExtentY = 0;
  // The file's units on the canvas as the view holds them now, kept by every rewrite.
  FileFrame Frame;
  LengthUnit Unit = LengthUnit::File;  // what one file unit is, as View > Units says
  MeasureState Measuring;              // the ruler and the measure mode
  FileFrame ThumbnailFrame;            // the file's units on the navigator's thumbnail

  // Settings, at the values the main window loads with.
  int16_t MarkSizeDivisor = kMarkSizeDivisor;
  float PartMargin = kPartMargin;
  int32_t FindScale = 4000;
  int16_t PinNailColour = kPinNailColour;
  int16_t PinNailHighlightColour = 10;
  int16_t PartColour = kPartColour;
  int16_t PartHighlightColour = 10;
  std::array<int16_t, 4> TermColours{12, 11, 10, 13};

  // Highlight lists: blank-separated indices into the array of the same name.
  std::string TopPinHighlights;
  std::string BottomPinHighlights;
  std::string TopNailHighlights;
  std::string BottomNailHighlights;
  std::string TopPartHighlights;
  std::string BottomPartHighlights;

  PictureRef NavigatorImage;
  std::string CommandFile;

  // Mouse state of the canvas.
  float PressX = 0;
  float PressY = 0;
  int16_t PressButton = 0;
  bool ZoomBoxShown = false;
  PictureRef PressImage;
  float LastMouseX = 0;
  float LastMouseY = 0;
  // How far the pointer may move from a press, in twips across plus down, and still make
  // a click: the platform's drag distance, set by the canvas (0: only the very point).
  float ClickDistance = 0;
  bool DragBegun = false;  // the pointer has gone that far since the press

  // Stepping through what a find marked: the highlight lists the steps were counted in,
  // and the position of the last step among the marked items (-1: none yet).
  std::string StepMarks;
  int64_t StepPosition = -1;
  // The item of the last step, which the board shows with a ring (-1: none); clearing the
  // marks forgets it.
  StepKind StepRingKind = StepKind::Pin;
  bool StepRingTop = true;
  int64_t StepRingItem = -1;

  // The last find's status text, and its parts before the note of what it marked on the
  // side not shown, which a turn writes again.
  std::string FindStatusParts;
  std::string FindStatusText;

  // Drawn over the board at the end of every redraw, before the navigator: the marks of a
  // comparison. None when empty.
  std::function<void(Viewer&)> DrawOver;

  // Kept by the renderer between redraws, checked against the board at each: none until the
  // first redraw of a large board.
  std::shared_ptr<DrawIndexes> drawIndexes;
};

// The arrays and highlight lists of the side shown, and the highlight lists of the other
// side; const or not as the viewer is.
template <class V>
auto& ShownPins(V& v) {
  return v.ShowTop ? v.board.TopPins : v.board.BottomPins;
}
template <class V>
auto& ShownParts(V& v) {
  return v.ShowTop ? v.board.TopParts : v.board.BottomParts;
}
template <class V>
auto& ShownNails(V& v) {
  return v.ShowTop ? v.board.TopNails : v.board.BottomNails;
}
template <class V>
auto& ShownPinHighlights(V& v) {
  return v.ShowTop ? v.TopPinHighlights : v.BottomPinHighlights;
}
template <class V>
auto& ShownPartHighlights(V& v) {
  return v.ShowTop ? v.TopPartHighlights : v.BottomPartHighlights;
}
template <class V>
auto& ShownNailHighlights(V& v) {
  return v.ShowTop ? v.TopNailHighlights : v.BottomNailHighlights;
}
template <class V>
auto& HiddenPinHighlights(V& v) {
  return v.ShowTop ? v.BottomPinHighlights : v.TopPinHighlights;
}
template <class V>
auto& HiddenPartHighlights(V& v) {
  return v.ShowTop ? v.BottomPartHighlights : v.TopPartHighlights;
}
template <class V>
auto& HiddenNailHighlights(V& v) {
  return v.ShowTop ? v.BottomNailHighlights : v.TopNailHighlights;
}

// Half the side of a pin or nail mark, divided in double precision: the size drawn and the
// size a probe hits. It follows the zoom, so it is taken afresh each time.
inline double MarkSize(const Viewer& v) {
  return static_cast<double>(v.BoardScale) / static_cast<double>(v.MarkSizeDivisor);
}

}  // namespace orvane
