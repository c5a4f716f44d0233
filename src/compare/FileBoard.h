#pragma once
// A board read for comparing: its records as a load reads them, at the fitted scale and not
// yet centred on the canvas, so that a record's position in the file's own units is
// (X, -Y) divided by that scale: the canvas units per file unit the report library takes
// for a board right after its load.

#include <string>
#include <vector>

#include "model/FileFrame.h"
#include "model/ReadBoard.h"
#include "model/Records.h"
#include "model/Result.h"
#include "model/Viewer.h"

namespace orvane {

struct FileBoard {
  Board board;
  double canvasPerFileUnit = 1;      // the BoardScale the read fitted
  std::vector<std::string> notices;  // the messages of the queries that found nothing

  FilePoint At(double X, double Y) const {
    return FileFrame::AtLoad(canvasPerFileUnit).ToFile(X, Y);
  }
};

// The board of a read, as the load took it.
FileBoard FileBoardOf(LoadedBoard loaded, std::vector<std::string> notices);

// Reads the board file at path through reader, as a load reads it (the same reader, checks
// and limits) on a canvas of the given settings. The file is only ever read. A failure is
// the message a load shows for it.
Result<FileBoard> ReadFileBoard(const BoardFileReader& reader, const std::string& path,
                                const ReadSettings& settings);

}  // namespace orvane
