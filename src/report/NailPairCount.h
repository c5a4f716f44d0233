#pragma once
// How many pairs of points lie closer than a distance, counted without visiting every
// pair: the points are sorted into cells, each point adds whole cells that lie inside its
// circle by their counts and checks one by one only the points of cells the circle cuts.
// The time grows with the points times the cells across the circle, never with the pairs.

#include <atomic>
#include <cstdint>
#include <vector>

namespace orvane {

struct PlanePoint {
  double x, y;
};

// The pairs of points whose distance, in file units rounded as FileDistance rounds it, is
// strictly less than threshold (points in canvas units, canvasPerFileUnit of them to a
// file unit).
// A stop set from another thread ends the count early, with a figure of no use.
uint64_t CountPairsCloserThan(const std::vector<PlanePoint>& points, double canvasPerFileUnit,
                              double threshold, const std::atomic<bool>* stop = nullptr);

}  // namespace orvane
