#pragma once
// A board of 500,000 pins for the suggestion benchmarks, made in memory the same every
// time: 31,250 parts named as CAD output names them (R1, C2, U3, ...) with 16 pins each,
// nets N1..N72000 and GND, and 128,000 nails numbered from 1.

#include "model/Records.h"

namespace orvane::bench {

Board HalfMillionPinBoard();

}  // namespace orvane::bench
