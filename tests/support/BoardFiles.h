#pragma once
// Builders of real board files for tests: tables of the three board kinds, written by the
// project's Jet writer into a temporary folder that is removed with the object.

#include <filesystem>
#include <string>
#include <vector>

#include "model/Table.h"
#include "platform/Paths.h"

namespace orvane::test {

struct LayoutRow {
  double x, y, r = 0;
};
struct PinRow {
  double X, Y;
  double Pin;
  std::string Name, Part;
  double Layer;
  std::string Net, tb;
};
struct NailRow {
  double X, Y;
  std::string Nail, Type, Grid, NetName, tb;
};

// Tables with the board file's usual columns: layout (x, y, r as doubles), pin (X, Y
// doubles; Pin, Layer longs; Name, Part, Net, tb texts), Nail (X, Y doubles; the rest text).
Table LayoutTable(const std::vector<LayoutRow>& rows);
Table PinTable(const std::vector<PinRow>& rows);
Table NailTable(const std::vector<NailRow>& rows);

// A temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const {
    return platform::PathText(path_ / platform::PathOf(name));
  }

 private:
  std::filesystem::path path_;
};

// Writes the tables as a board file named name in dir; returns its path. Fails the
// running test when the writer reports an error.
std::string WriteBoard(const TempDir& dir, const Tables& tables,
                       const std::string& name = "board.ovd");

// A small two-sided board: a 0..100 by 0..50 rectangle outline, top and bottom pins of
// parts U1 (top) and R1 (bottom) and a layer-0 connector pin J1.1, and nails on both sides.
Tables SmallBoard();

}  // namespace orvane::test
