#pragma once
// The small board of BoardFiles as a real file (our Jet writer, the board reader),
// loaded as the window loads it into a RecordingViewer with a 15000 x 9000 twip canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/LoadBoard.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"
#include "support/RecordingViewer.h"

namespace orvane::test {

class LoadedBoard : public ::testing::Test, protected RecordingViewer {
 protected:
  LoadedBoard()
      : RecordingViewer({15000, 9000}, {1815, 1455}, [](const std::string& path) {
          return ReadBoardFile(path, ReaderOptions{});
        }) {
    const LoadResult loaded = LoadBoard(v, WriteBoard(dir, SmallBoard()));
    EXPECT_TRUE(loaded.loaded) << loaded.error;
    fitScale = v.view.BoardScale;
  }

  // The index of the first record that pred holds for; a failure when there is none.
  template <class Record, class Pred>
  static size_t IndexOf(const std::vector<Record>& records, Pred pred) {
    const auto it = std::find_if(records.begin(), records.end(), pred);
    EXPECT_NE(it, records.end());
    return static_cast<size_t>(it - records.begin());
  }

  TempDir dir;
  int32_t fitScale = 0;  // the scale the load fitted the board at
};

}  // namespace orvane::test
