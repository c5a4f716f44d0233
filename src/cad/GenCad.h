#pragma once
// Reading a GenCAD 1.4 file: the unit of its $HEADER, the outline of its $BOARD, the pins
// of its $COMPONENTS placed from their $SHAPES (pads and padstacks telling through-hole
// pins apart), their nets from $SIGNALS, and the nails of its $TESTPINS and of the
// NAILLOC records of $SIGNALS. Sections and keywords it does not use are passed over.

#include <string_view>

#include "cad/CadBoard.h"

namespace orvane::cad {

// Whether the file's first words are those of a GenCAD file: $HEADER, then GENCAD.
bool LooksLikeGenCad(std::string_view head);

// The board of a GenCAD file; a CadFault (cad/CadText.h) for what cannot be read.
CadBoard ReadGenCad(std::string_view bytes);

}  // namespace orvane::cad
