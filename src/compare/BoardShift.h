#pragma once
// Telling positions of two revisions apart: the tolerance of a comparison, and the common
// shift of a board whose origin moved.

#include <optional>
#include <span>
#include <vector>

#include "compare/FileBoard.h"

namespace orvane {

// Positions closer than this share of the coordinates' size are one place: the last bits of
// a double, which reading at another scale may change.
inline constexpr double kNoiseShare = 1e-12;

class PlaceCompare {
 public:
  // Moves of at most tolerance are no moves (at least the noise of coordinates up to
  // magnitude); newPoint - shift is compared with oldPoint.
  PlaceCompare(double tolerance, double magnitude, FilePoint shift = {});

  // The move from an old position to a new one, the shift taken off.
  FilePoint Move(FilePoint from, FilePoint to) const {
    return {to.x - shift_.x - from.x, to.y - shift_.y - from.y};
  }
  bool IsMove(FilePoint move) const;
  bool Same(FilePoint from, FilePoint to) const { return !IsMove(Move(from, to)); }

  double Tolerance() const { return tolerance_; }
  FilePoint Shift() const { return shift_; }

 private:
  double tolerance_;
  FilePoint shift_;
};

// The move that more than half of moves share (each within the tolerance of places), when
// there is one and it is itself a move; nullopt otherwise.
std::optional<FilePoint> CommonShift(std::vector<FilePoint> moves, const PlaceCompare& places);

// A number, and a move's length, to 9 significant digits, as the report gives distances.
double Rounded(double value);
double RoundedLength(FilePoint move);

// A position as the board file's tools print it (up to 15 significant digits), without the
// last bits a division by the scale leaves.
FilePoint AsFileHolds(FilePoint p);

}  // namespace orvane
