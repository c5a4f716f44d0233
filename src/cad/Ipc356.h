#pragma once
// Reading an IPC-D-356 or IPC-D-356A bare-board test file: 80-column records. Parameter
// records (P) give the unit (UNITS CUST 0 or 2: inch, CUST 1 or SI: millimetre; the
// coordinates are in tenths of a thousandth of an inch, or thousandths of a millimetre)
// and the long net names behind the NNAMEn aliases; test records (317 through-hole, 327
// surface, 367 unplated tooling holes) give the pads and vias with their net, part, pin,
// position, access side (A00 both, A01 top, the highest layer named the bottom) and solder
// mask (S0 none, S1 top, S2 bottom, S3 both); 389 BOARD_EDGE records and their 089
// continuations the outline; 999 ends the file. Comments (C) and other records are passed
// over.
//
// Each test record of a part becomes a pin on its access side; each test record on a net
// becomes a nail there (a through-hole one on the bottom, unless the mask covers the
// bottom and not the top). The potential access counts the nets with a test point on an
// outer side that the mask leaves open.

#include <string_view>

#include "cad/CadBoard.h"

namespace orvane::cad {

// Whether the file's first records are those of an IPC-D-356 file: comments and
// parameters, then a P JOB, P UNITS or P CODE parameter, or a test record.
bool LooksLikeIpc356(std::string_view head);

// The board of an IPC-D-356 file; a CadFault (cad/CadText.h) for what cannot be read.
CadBoard ReadIpc356(std::string_view bytes);

}  // namespace orvane::cad
