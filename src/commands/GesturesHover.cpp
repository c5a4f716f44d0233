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
  const Board& b = v.board;
  // The hit size and the order of the tests are those of a click's probes.
  const double r = static_cast<double>(v.BoardScale) / static_cast<double>(v.MarkSizeDivisor);
  if (const NailRecord* nail = FirstMarkHit(v.ShowTop ? b.TopNails : b.BottomNails, r, x, y))
    return NailReadout(*nail);
  if (const PinRecord* pin = FirstMarkHit(v.ShowTop ? b.TopPins : b.BottomPins, r, x, y))
    return PinReadout(*pin);
  for (const PartBox& box : v.ShowTop ? b.TopParts : b.BottomParts)
    if (HitsPartBox(box, v.ShowTop, x, y)) return PartReadout(box);
  return {};
}

}  // namespace orvane
