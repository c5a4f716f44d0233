#pragma once
// Nails that sit close together on one side: pairs found on a grid of cells, never by
// comparing every nail with every other. Distances are in the file's own units (canvas
// distance / canvas units per file unit), rounded to 9 significant digits so that a
// distance the file gives exactly reads exactly, whatever pan and turn did to the canvas
// coordinates.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Records.h"
#include "report/BoardItems.h"
#include "report/NailPairCount.h"

namespace orvane {

// Two nails of one side, a before b in that side's array.
struct NailPair {
  ItemRef a, b;
  double distance = 0;  // file units
};

// Nails of one side at one and the same place.
struct NailPlace {
  bool top = true;
  std::vector<uint32_t> nails;  // indices in that side's array, ascending
};

struct SpacingQuery {
  double canvasPerFileUnit = 1;     // BoardScale right after a load; see FileUnits
  std::optional<double> threshold;  // the pairs closer than this (file units), or any
  size_t perSide = 20;              // the nearest pairs kept of each side
  // Set from another thread to end a search early; what it then gives is of no use.
  const std::atomic<bool>* stop = nullptr;
};

// Where the nails of both sides stand, copied from a board: a search over them may run on
// another thread while the board's coordinates change with the view.
struct NailPlaces {
  std::vector<PlanePoint> top, bottom;  // in each side's array order
};
NailPlaces NailPlacesOf(const Board& board);

struct NailPairs {
  // The nearest pairs of each side, at most perSide of each; nearest first, then top
  // before bottom, then by index.
  std::vector<NailPair> pairs;
  // With a threshold: how many pairs of each side are closer than it, kept or not.
  // Without one: how many were kept.
  uint64_t topCount = 0, bottomCount = 0;
};

// The pairs of nails of the same side closer than the threshold (if any), the nearest of
// each side kept. The pairs are counted without being held, so no threshold can make the
// list or the time it takes grow with the square of the nails.
NailPairs CloseNailPairs(const NailPlaces& places, const SpacingQuery& query);
NailPairs CloseNailPairs(const Board& board, const SpacingQuery& query);

// The places where two or more nails of one side stand, top side first, each side in the
// order of its first nail.
std::vector<NailPlace> SharedNailPlaces(const Board& board);

// A canvas distance in file units, rounded to 9 significant digits.
double FileDistance(double canvasDistance, double canvasPerFileUnit);

// The canvas units per file unit of a board as it is held now. Right after a load they
// are BoardScale; a zoom scales the coordinates by its exact factor but rounds BoardScale,
// so later they are measured from the outline's extent, then and now.
class FileUnits {
 public:
  // board just loaded at boardScale.
  FileUnits(const Board& board, int32_t boardScale);
  double CanvasPerFileUnit(const Board& now) const;

 private:
  double scaleAtLoad_;
  double spanAtLoad_;
};

}  // namespace orvane
