#pragma once
// A board loaded as the viewer loads it, without a window: on a canvas of the main
// window's size as it first opens (or another), through the board reader process, with
// the messages of the load recorded.

#include <string>

#include "ScriptShell.h"
#include "commands/LoadBoard.h"
#include "reader/BoardFileReader.h"
#include "render/NullSurface.h"

namespace orvane::ovdtool {

inline constexpr float kCanvasWidth = 8895, kCanvasHeight = 6135;

struct ToolBoard {
  explicit ToolBoard(float width = kCanvasWidth, float height = kCanvasHeight);
  ToolBoard(const ToolBoard&) = delete;
  ToolBoard& operator=(const ToolBoard&) = delete;

  LoadResult Load(const std::string& file) { return LoadBoard(v, file); }

  NullSurface canvas;
  NullSurface navigator;
  ScriptShell shell;
  ReaderOptions reader;
  Viewer v;
};

// What `ovdtool info` prints about a load: the file, whether it loaded, its error and
// messages, the view state and the counts (and every record when asked), as one JSON line.
std::string LoadInfoJson(const std::string& file, const ToolBoard& board, const LoadResult& result,
                         bool records);

}  // namespace orvane::ovdtool
