/*
 * Counts the records an array really holds by recognising a lone blank record as a placeholder,
 * and turns a Sides value into text.
 */
#include "report/BoardItems.h"

namespace orvane {

namespace {

bool IsBlank(const PinRecord& p) {
  return p.Pin == 0 && p.Layer == 0 && p.Name.empty() && p.Part.empty() && p.Net.empty();
}
bool IsBlank(const NailRecord& n) {
  return n.Nail.empty() && n.Type.empty() && n.Grid.empty() && n.NetName.empty();
}
bool IsBlank(const PartBox& b) {
  return b.Name.empty();
}

// Only a single blank record counts as 0; two blank records count as 2, and one nail with just its
// Grid filled counts as 1.
template <class Record>
size_t CountReal(const std::vector<Record>& records) {
  return records.size() == 1 && IsBlank(records.front()) ? 0 : records.size();
}

}  // namespace

size_t RealCount(const std::vector<PinRecord>& pins) {
  return CountReal(pins);
}
size_t RealCount(const std::vector<NailRecord>& nails) {
  return CountReal(nails);
}
size_t RealCount(const std::vector<PartBox>& parts) {
  return CountReal(parts);
}

const char* SidesText(Sides sides) {
  switch (sides) {
    case Sides::Top: return "top";
    case Sides::Bottom: return "bottom";
    case Sides::Both: return "both";
    case Sides::None: break;
  }
  return "";
}

}  // namespace orvane
