#pragma once
// Naming one record of a side's array, and telling the records of the file from the
// placeholder a load leaves in an array whose query yielded no rows.

#include <cstdint>
#include <vector>

#include "model/Records.h"

namespace orvane {

// One record of a side's array: TopPins or BottomPins, TopNails or BottomNails, TopParts
// or BottomParts, as the context says.
struct ItemRef {
  bool top = true;
  uint32_t index = 0;

  friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// The records of the file that an array holds: none when it holds only the all-zero
// placeholder of an empty query (one record with every text empty and every number 0),
// else all of them.
size_t RealCount(const std::vector<PinRecord>& pins);
size_t RealCount(const std::vector<NailRecord>& nails);
size_t RealCount(const std::vector<PartBox>& parts);

// Which sides something lies on.
enum class Sides : uint8_t { None = 0, Top = 1, Bottom = 2, Both = 3 };

inline Sides operator|(Sides a, Sides b) {
  return static_cast<Sides>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline Sides SideOf(bool top) {
  return top ? Sides::Top : Sides::Bottom;
}

// "top", "bottom", "both" or "" for none.
const char* SidesText(Sides sides);

}  // namespace orvane
