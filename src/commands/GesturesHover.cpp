#include "commands/GesturesHover.h"

#include "probe/Probe.h"

namespace orvane {

std::string HoverReadout(const Viewer& v, float x, float y) {
  // The hits and their order are those of a click's probes: the nail's readout wins.
  if (const int64_t i = FirstNailHit(v, x, y); i >= 0)
    return NailReadout(ShownNails(v)[static_cast<size_t>(i)]) + SideNote(v.sides, v.view.ShowTop);
  if (const int64_t i = FirstPinHit(v, x, y); i >= 0)
    return PinReadout(ShownPins(v)[static_cast<size_t>(i)]) + SideNote(v.sides, v.view.ShowTop);
  if (const int64_t i = FirstPartHit(v, x, y); i >= 0)
    return PartReadout(ShownParts(v)[static_cast<size_t>(i)]) + SideNote(v.sides, v.view.ShowTop);
  return {};
}

}  // namespace orvane
