#pragma once
// Two revisions of a board as rows, written as real board files by the project's writer,
// read back through the board reader as ovdtool diff reads them, and compared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compare/BoardDiff.h"
#include "compare/DiffTables.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"

namespace orvane::test {

struct BoardRows {
  std::vector<LayoutRow> layout;
  std::vector<PinRow> pins;
  std::vector<NailRow> nails;
};

// A two-sided board whose coordinates have no exact binary form: parts U1 (top, three
// pins), R1 (bottom, two) and J1 (a layer-0 pin), nails on both sides, one pin-less net.
inline BoardRows RevisionA() {
  return {{{0, 0}, {100.3, 0}, {100.3, 50.7}, {0, 50.7}, {0, 0}},
          {
              {10.1, 10.3, 1, "1", "U1", 1, "GND", "(T)"},
              {20.1, 10.3, 2, "2", "U1", 1, "+3V3", "(T)"},
              {20.1, 20.7, 3, "3", "U1", 1, "CLK", "(T)"},
              {60.3, 30.9, 1, "1", "R1", 2, "GND", "(B)"},
              {70.3, 30.9, 2, "2", "R1", 2, "CLK", "(B)"},
              {90.7, 40.1, 1, "1", "J1", 0, "+3V3", "(T)"},
          },
          {
              {10.1, 12.3, "1", "Signal", "A1", "GND", "(T)"},
              {30.7, 20.1, "2", "Power", "B2", "+3V3", "(T)"},
              {60.3, 32.1, "3", "Signal", "C3", "GND", "(B)"},
              {70.3, 33.3, "4", "Signal", "D4", "CLK", "(B)"},
              {40.9, 44.4, "5", "Signal", "E5", "TP", "(T)"},
          }};
}

inline std::string WriteRows(const TempDir& dir, const BoardRows& rows, const std::string& name) {
  return WriteBoard(dir, {LayoutTable(rows.layout), PinTable(rows.pins), NailTable(rows.nails)},
                    name);
}

// The board file at path, read as a load reads it; a failure fails the test.
inline FileBoard ReadRows(const std::string& path) {
  const BoardFileReader reader = [](const std::string& p) {
    return ReadBoardFileForLoad(p, ReaderOptions{});
  };
  Result<FileBoard> board = ReadFileBoard(reader, path, ReadSettings{8895, 6135});
  EXPECT_TRUE(board.ok()) << (board.ok() ? "" : board.error().message);
  return board.ok() ? std::move(*board) : FileBoard{};
}

inline BoardDiff CompareRows(const BoardRows& oldRows, const BoardRows& newRows,
                             const CompareOptions& options = {}) {
  TempDir dir;
  const FileBoard a = ReadRows(WriteRows(dir, oldRows, "old.ovd"));
  const FileBoard b = ReadRows(WriteRows(dir, newRows, "new.ovd"));
  return CompareBoards(a, b, options);
}

// Every line of the comparison after its counts: the shift, the outlines, each change.
inline std::vector<std::string> ChangeLines(const BoardDiff& diff) {
  std::vector<std::string> lines = DiffLines(diff);
  lines.erase(lines.begin());
  return lines;
}

}  // namespace orvane::test
