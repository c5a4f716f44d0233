#pragma once
// The large board of the benchmarks: the tables of a board file at the size of a dense
// production board, generated the same every time.
//
// On loading it gives 32,768 pins on each side (512 connector pins of layer 0 among them),
// 2,048 components on each side, 16,384 nails on each side and an outline of 1,000
// points, on a board of 250 x 180 file units. At scale k the board has k times the pins,
// components, nails and nets on sides sqrt(k) times as long (the same density); the
// connector and the outline stay as they are.

#include "model/Table.h"

namespace orvane::bench {

inline constexpr int kLargeBoardPinsPerSide = 32768;
inline constexpr int kLargeBoardPartsPerSide = 2048;
inline constexpr int kLargeBoardNailsPerSide = 16384;
inline constexpr int kLargeBoardOutlinePoints = 1000;

// The tables layout, pin and Nail of the large board, with the column types of real board
// files (x, y, r, X, Y double; Pin, Layer long; the rest text).
Tables LargeBoardTables(int scale = 1);

}  // namespace orvane::bench
