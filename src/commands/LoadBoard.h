#pragma once
// Reading a board file into the viewer.

#include <string>

#include "model/Viewer.h"

namespace orvane {

struct [[nodiscard]] LoadResult {
  bool loaded = false;
  std::string error;  // the text of the failure message shown, when not loaded
};

// Loads the board file at path into v: reads its three tables through the eight board
// queries, fits and centres the board on Picture1, draws it and the navigator thumbnail,
// and enables the window's controls. A failure shows one critical message naming the file
// and the cause and leaves the previous board, side, view and captions exactly as they
// were. The file is only ever read.
LoadResult LoadBoard(Viewer& v, const std::string& path);

}  // namespace orvane
