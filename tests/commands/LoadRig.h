#pragma once
// A viewer on recording surfaces whose board file reads as in-memory tables, for tests of
// LoadBoard's logic. The file itself only has to exist.

#include <fstream>
#include <string>

#include "commands/LoadBoard.h"
#include "support/BoardFiles.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

struct LoadRig {
  explicit LoadRig(float width = 9000, float height = 6000) : canvas(width, height) {
    std::ofstream(path) << "stand-in";
  }

  // Loads tables as the content of the rig's file.
  LoadResult Load(Tables content) {
    tables = std::move(content);
    return LoadBoard(v, path);
  }

  TempDir dir;
  std::string path = dir.File("board.ovd");
  RecordingSurface canvas;
  RecordingSurface navigator{1815, 1455};
  FakeShell shell;
  Tables tables;
  bool readFails = false;
  Viewer v{canvas, navigator, shell, [this](const std::string&) -> Result<Tables> {
             if (readFails) return Error{"the file is not a Jet database"};
             return tables;
           }};
};

}  // namespace orvane::test
