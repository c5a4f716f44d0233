#pragma once
// A board held in memory as a load leaves it, at any size, the same every time: parts of
// 8 pins on both sides in rows, about three pins per net, nets named in mixed case, and
// nails on a jittered grid with a few stacked and a few close together.

#include <cstddef>

#include "model/Records.h"

namespace orvane::bench {

inline constexpr int kSyntheticScale = 40;  // canvas units per file unit

Board SyntheticBoard(size_t pins, size_t nails);

}  // namespace orvane::bench
