#include "commands/GesturesHover.h"

#include "probe/Probe.h"

namespace orvane {

namespace {

template <class Record>
const Record* FirstMarkHit(const std::vector<Record>& records, double r, float x, float y) {
  for (const Record& record : records)
    if (HitsMark(record.X, record.Y, r, x, y)) return &record;
  return nullptr;
}

}  // namespace

std::string HoverReadout(const Viewer& v, float x, float y) {
  // The hit size and the order of the tests are those of a click's probes.
  const double r = MarkSize(v);
  if (const NailRecord* nail = FirstMarkHit(ShownNails(v), r, x, y)) return NailReadout(*nail);
  if (const PinRecord* pin = FirstMarkHit(ShownPins(v), r, x, y)) return PinReadout(*pin);
  for (const PartBox& box : ShownParts(v))
    if (HitsPartBox(box, v.ShowTop, x, y)) return PartReadout(box);
  return {};
}

}  // namespace orvane
