#pragma once
// A viewer on recording surfaces (RecordingViewer) whose board file reads as in-memory
// tables, for tests of LoadBoard's logic. The file itself only has to exist.

#include <fstream>
#include <string>

#include "commands/LoadBoard.h"
#include "support/BoardFiles.h"
#include "support/RecordingViewer.h"

namespace orvane::test {

struct LoadRig : RecordingViewer {
  explicit LoadRig(float width = 9000, float height = 6000)
      : RecordingViewer({width, height}, {1815, 1455},
                        [this](const std::string&) { return ReadTables(); }) {
    std::ofstream(path) << "stand-in";
  }

  // Loads tables as the content of the rig's file.
  LoadResult Load(Tables content) {
    tables = std::move(content);
    return LoadBoard(v, path);
  }

  TempDir dir;
  std::string path = dir.File("board.ovd");
  Tables tables;
  bool readFails = false;

 private:
  Result<Tables> ReadTables() const {
    if (readFails) return Error{"the file is not a Jet database"};
    return tables;
  }
};

}  // namespace orvane::test
