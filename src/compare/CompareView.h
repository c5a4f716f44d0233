#pragma once
// A comparison shown over the board: an older revision against the board shown. Every
// change becomes a row with its line and its place; added, removed and moved items are
// marked on the view in three colours, where zoom, pan and turn have put the board now.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compare/BoardDiff.h"
#include "model/Viewer.h"

namespace orvane {

enum class ChangeKind { Added, Removed, Moved, Changed, Net };

// One change as the Changes list shows it. Places are in the shown board's file units (an
// old place with the common shift added).
struct ChangeRow {
  ChangeKind kind = ChangeKind::Net;
  ItemKind item = ItemKind::Nail;
  Sides side = Sides::None;
  std::string text;
  std::optional<FilePoint> at;    // where it stands (or stood, when removed)
  std::optional<FilePoint> from;  // where a moved item stood
};

struct Comparison {
  FileBoard old, shown;
  BoardDiff diff;  // CompareBoards(old, shown)
  std::vector<ChangeRow> rows;
};

// The comparison of old against shown, with its rows: nails, pins, parts, then nets, each in
// the diff's order.
std::unique_ptr<Comparison> MakeComparison(FileBoard old, FileBoard shown,
                                           const CompareOptions& options = {});

// Where a position of the shown board's file lies on the canvas now: per axis the linear
// map that carries the file's outline onto the board's outline as the view holds it.
class FileToCanvas {
 public:
  FileToCanvas(const FileBoard& file, const Board& now);
  double X(double x) const { return ax_ * x + bx_; }
  double Y(double y) const { return ay_ * y + by_; }

 private:
  double ax_ = 1, bx_ = 0, ay_ = -1, by_ = 0;
};

// The colours of the marks.
inline constexpr Rgb kAddedColour{0, 255, 0};
inline constexpr Rgb kRemovedColour{255, 64, 64};
inline constexpr Rgb kMovedColour{255, 255, 0};

// Draws the marks of side top over the board: an added item green, a removed one red where
// it stood, a moved one yellow with a line from where it stood.
void DrawComparison(const Viewer& v, DrawingSurface& canvas, bool top, const Comparison& c);

// Brings row k of the comparison to the middle of the view, turned to its side and zoomed
// to the find scale, and writes its line and "k of n" to the status bar; false, changing
// nothing, for a row without a place.
bool ShowChange(Viewer& v, const Comparison& c, size_t k);

}  // namespace orvane
