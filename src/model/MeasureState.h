#pragma once
// The measure mode of the canvas: clicks set the ends of a ruler instead of probing. The
// ends are held in the file's units, so the ruler stays on its places through pan, zoom and
// turn.

#include <optional>
#include <string>

#include "model/FileFrame.h"

namespace orvane {

enum class EndKind { Point, Pin, Nail, PartCorner };

// One end of a measure: where it lies in the file's units and what it snapped to.
struct MeasureEnd {
  EndKind kind = EndKind::Point;
  std::string name;  // "U1.2" for a pin, the nail's name, the part's name
  bool top = true;   // the side of the pin, nail or part
  FilePoint at;      // on the file's precision
};

struct MeasureState {
  bool active = false;             // clicks measure (the M key; Esc ends it)
  std::optional<MeasureEnd> from;  // the first end, once clicked
  std::optional<MeasureEnd> to;    // the second end: the ruler is complete
};

}  // namespace orvane
