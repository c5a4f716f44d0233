#pragma once
// A board of given pins and nails on a 100 x 50 outline, written as a real board file,
// read by the board reader and loaded as the window loads it.

#include <gtest/gtest.h>

#include "commands/LoadBoard.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"
#include "support/RecordingViewer.h"

namespace orvane::test {

class LoadedBoard {
 public:
  LoadedBoard(const std::vector<PinRow>& pins, const std::vector<NailRow>& nails) {
    rig.v.readBoardFile = [](const std::string& path) {
      return ReadBoardFile(path, ReaderOptions{});
    };
    const Tables tables{LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}), PinTable(pins),
                        NailTable(nails)};
    const LoadResult loaded = LoadBoard(rig.v, WriteBoard(dir, tables));
    EXPECT_TRUE(loaded.loaded) << loaded.error;
  }

  const Board& board() const { return rig.v.board; }
  Viewer& viewer() { return rig.v; }

  TempDir dir;
  RecordingViewer rig;
};

}  // namespace orvane::test
