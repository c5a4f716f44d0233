#pragma once
// The viewer of the bad-file tests, loading through the real reader process, and what of
// it must stay as it was when a load fails.

#include <algorithm>
#include <sstream>
#include <string>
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
                         b.Outline.at(1).X, b.TopPins.at(0).Y, v.view.ShowTop, v.view.BoardScale,
                         v.view.CentreX, v.view.CentreY, shell.windowCaption, shell.sideCaption);
}

// Every record of the board, as text.
inline std::string BoardText(const Board& b) {
  std::ostringstream out;
  out.precision(17);
  for (const auto& p : b.Outline) out << "o " << p.X << ' ' << p.Y << ' ' << p.R << '\n';
  for (const auto* pins : {&b.TopPins, &b.BottomPins})
    for (const auto& p : *pins)
      out << "p " << p.X << ' ' << p.Y << ' ' << p.Pin << ' ' << p.Name << ' ' << p.Part << ' '
          << p.Layer << ' ' << p.Net << ' ' << p.Colour << '\n';
  for (const auto* parts : {&b.TopParts, &b.BottomParts})
    for (const auto& p : *parts)
      out << "b " << p.X1 << ' ' << p.Y1 << ' ' << p.X2 << ' ' << p.Y2 << ' ' << p.Name << '\n';
  for (const auto* nails : {&b.TopNails, &b.BottomNails})
    for (const auto& n : *nails)
      out << "n " << n.X << ' ' << n.Y << ' ' << n.Nail << ' ' << n.Type << ' ' << n.Grid << ' '
          << n.NetName << '\n';
  return out.str();
}

// Whether the tables are the same: names, columns and every value, in order.
inline bool SameTables(const Tables& a, const Tables& b) {
  const auto sameColumns = [](const Table& x, const Table& y) {
    return std::equal(
        x.columns.begin(), x.columns.end(), y.columns.begin(), y.columns.end(),
        [](const Column& c, const Column& d) { return c.name == d.name && c.type == d.type; });
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const Table& x, const Table& y) {
    return x.name == y.name && sameColumns(x, y) && x.rows == y.rows;
  });
}

struct ReaderRig {
  test::RecordingSurface canvas{9000, 6000};
  test::RecordingSurface navigator{1815, 1455};
  test::FakeShell shell;
  ReaderOptions options;
  Viewer v{canvas, navigator, shell, [this](const std::string& path) -> Result<BoardFile> {
             if (onePass) return ReadBoardFileForLoad(path, options);
             return ReadBoardFile(path, options);
           }};
  bool onePass = false;  // the viewer's own way: the stream read into the board as it comes

  void Limit(const ReaderLimits& l) {
    options.timeoutSeconds = l.timeoutSeconds;
    options.cpuSeconds = l.cpuSeconds;
    options.memoryBytes = l.memoryBytes;
  }
};

}  // namespace orvane::test
