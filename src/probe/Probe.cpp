#include "probe/Probe.h"

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "probe/Highlights.h"
#include "probe/ProbeGrid.h"

namespace orvane {
namespace {

// The grid of the array of each kind (pins, nails) and side probed last. It follows
// the view's moves; another array, or a point on the canvas beyond the grid's edge,
// builds it afresh.
std::optional<ProbeGrid>& GridSlot(bool nails, bool top) {
  static std::array<std::optional<ProbeGrid>, 4> grids;
  return grids[(nails ? 2u : 0u) + (top ? 1u : 0u)];
}

// The index of the first record whose mark holds the point, or -1.
template <class Record>
int64_t FirstMarkHit(const Viewer& v, const std::vector<Record>& records, double r, float px,
                     float py) {
  const auto hit = [&](const Record& record) { return HitsMark(record.X, record.Y, r, px, py); };
  const auto scan = [&]() -> int64_t {
    for (size_t i = 0; i < records.size(); ++i)
      if (hit(records[i])) return static_cast<int64_t>(i);
    return -1;
  };
  if (records.size() < ProbeGrid::kSmallestArray) return scan();
  std::optional<ProbeGrid>& grid = GridSlot(std::is_same_v<Record, NailRecord>, v.view.ShowTop);
  if (grid) {
    if (const auto move = grid->MovedSince(records))
      if (const auto first = grid->FirstHit(records, *move, r, px, py, hit)) return *first;
  }
  // A point off the canvas is looked for the plain way; one on it gets a grid that
  // covers it.
  const float width = v.Picture1.Width(), height = v.Picture1.Height();
  if (!(px >= 0 && py >= 0 && px <= width && py <= height)) return scan();
  grid = ProbeGrid::Build(records, width, height);
  if (const auto first = grid->FirstHit(records, ProbeGrid::Move{}, r, px, py, hit)) return *first;
  return scan();  // marks too large for the grid to answer
}

}  // namespace

int64_t FirstPinHit(const Viewer& v, float px, float py) {
  return FirstMarkHit(v, ShownPins(v), MarkSize(v), px, py);
}

int64_t FirstNailHit(const Viewer& v, float px, float py) {
  return FirstMarkHit(v, ShownNails(v), MarkSize(v), px, py);
}

int64_t FirstPartHit(const Viewer& v, float px, float py) {
  const std::vector<PartBox>& boxes = ShownParts(v);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (HitsPartBox(boxes[i], v.view.ShowTop != v.sides.swapped, px, py))
      return static_cast<int64_t>(i);
  }
  return -1;
}

bool HitsMark(double x, double y, double r, float px, float py) {
  return static_cast<float>(x - r)<px&& static_cast<float>(x + r)> px &&
         static_cast<float>(y - r)<py&& static_cast<float>(y + r)> py;
}

bool HitsPartBox(const PartBox& box, bool showTop, float px, float py) {
  const float x1 = static_cast<float>(box.X1);
  const float x2 = static_cast<float>(box.X2);
  const float left = showTop ? x1 : x2;
  const float right = showTop ? x2 : x1;
  return left < px && px < right && static_cast<float>(box.Y1) < py &&
         py < static_cast<float>(box.Y2);
}

std::string PinReadout(const PinRecord& pin) {
  return "Part:" + pin.Part + "  Pin:" + pin.Name + "  Net:" + pin.Net;
}

std::string NailReadout(const NailRecord& nail) {
  return "Nail:" + nail.Nail + "  Type:" + nail.Type + "  Grid:" + nail.Grid +
         "  Net:" + nail.NetName;
}

std::string PartReadout(const PartBox& box) {
  return "Part:" + box.Name;
}

void ProbePinsAndNails(Viewer& v) {
  ClearPinNailHighlights(v);
  ClearPartHighlights(v);
  if (const int64_t i = FirstPinHit(v, v.gesture.PressX, v.gesture.PressY); i >= 0) {
    PinRecord& pin = ShownPins(v)[static_cast<size_t>(i)];
    pin.Colour = v.settings.PinNailHighlightColour;
    AppendHighlight(ShownPinHighlights(v), i);
    ShowStatus(v, PinReadout(pin) + SideNote(v.sides, v.view.ShowTop));
  }
  // The nail is looked for whether or not a pin was hit; its readout wins.
  if (const int64_t i = FirstNailHit(v, v.gesture.PressX, v.gesture.PressY); i >= 0) {
    NailRecord& nail = ShownNails(v)[static_cast<size_t>(i)];
    nail.Colour = v.settings.PinNailHighlightColour;
    AppendHighlight(ShownNailHighlights(v), i);
    ShowStatus(v, NailReadout(nail) + SideNote(v.sides, v.view.ShowTop));
  }
}

void ProbeParts(Viewer& v) {
  const int64_t i = FirstPartHit(v, v.gesture.PressX, v.gesture.PressY);
  if (i < 0) return;
  ClearPartHighlights(v);
  PartBox& box = ShownParts(v)[static_cast<size_t>(i)];
  box.Colour = v.settings.PartHighlightColour;
  AppendHighlight(ShownPartHighlights(v), i);
  ShowStatus(v, PartReadout(box) + SideNote(v.sides, v.view.ShowTop));
}

}  // namespace orvane
