#pragma once
// The viewer of the bad-file tests, loading through the real reader process, and what of
// it must stay as it was when a load fails.

#include <tuple>

#include "model/Viewer.h"
#include "reader/BoardFileReader.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane::test {

// What must stay as it was when a load fails.
inline auto Shown(const Viewer& v, const test::FakeShell& shell) {
  const Board& b = v.board;
  return std::make_tuple(b.Outline.size(), b.TopPins.size(), b.BottomPins.size(), b.TopParts.size(),
                         b.BottomParts.size(), b.TopNails.size(), b.BottomNails.size(),
                         b.Outline.at(1).X, b.TopPins.at(0).Y, v.ShowTop, v.BoardScale, v.CentreX,
                         v.CentreY, shell.windowCaption, shell.sideCaption);
}

struct ReaderRig {
  test::RecordingSurface canvas{9000, 6000};
  test::RecordingSurface navigator{1815, 1455};
  test::FakeShell shell;
  ReaderOptions options;
  Viewer v{canvas, navigator, shell,
           [this](const std::string& path) { return ReadBoardFile(path, options); }};

  void Limit(const ReaderLimits& l) {
    options.timeoutSeconds = l.timeoutSeconds;
    options.cpuSeconds = l.cpuSeconds;
    options.memoryBytes = l.memoryBytes;
  }
};

}  // namespace orvane::test
