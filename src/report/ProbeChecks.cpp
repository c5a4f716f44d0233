#include "report/ProbeChecks.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "find/NaturalOrder.h"
#include "model/Viewer.h"
#include "report/BoxGrid.h"
#include "report/NailSpacing.h"

namespace orvane {

namespace {

KeepOut Resolve(const std::optional<double>& given, double defaultMil, BoardUnit unit) {
  if (given) return {given, false, defaultMil};
  const std::optional<double> milPerFile = MilPerFileUnit(unit);
  if (!milPerFile) return {std::nullopt, true, defaultMil};
  return {FileDistance(defaultMil / *milPerFile, 1), true, defaultMil};
}

const std::vector<NailRecord>& NailsOf(const Board& b, bool top) {
  return top ? b.TopNails : b.BottomNails;
}

template <class Visit>
void ForEachNail(const Board& board, Visit visit) {
  for (const bool top : {true, false}) {
    const auto& nails = NailsOf(board, top);
    for (uint32_t i = 0; i < RealCount(nails); ++i) visit(ItemRef{top, i}, nails[i]);
  }
}

// The canvas radius of a search for what is closer than d file units, a little widened:
// the rounded distance in file units decides.
double Reach(double d, double scale) {
  return d * scale * (1 + 1e-6);
}

void CheckPins(const Board& board, const BoardIndex& index, double scale, double d,
               ProbeReport& r) {
  for (const bool top : {true, false}) {
    const std::vector<PinRecord>& pins = top ? board.TopPins : board.BottomPins;
    std::vector<PlaneBox> boxes(RealCount(pins));
    for (size_t i = 0; i < boxes.size(); ++i)
      boxes[i] = {pins[i].X, pins[i].Y, pins[i].X, pins[i].Y};
    const BoxGrid grid(boxes);
    const auto& nails = NailsOf(board, top);
    for (uint32_t i = 0; i < RealCount(nails); ++i) {
      const ItemRef nail{top, i};
      const uint32_t net = index.NetOfNail(nail);
      const bool named = net != BoardIndex::kNone && !index.Nets()[net].name.empty();
      const NailRecord& n = nails[i];
      const auto [pin, canvas] = grid.Nearest(n.X, n.Y, Reach(d, scale), [&](uint32_t k) {
        if (named && index.NetOfPin({top, k}) == net) return double(INFINITY);
        const double dx = pins[k].X - n.X, dy = pins[k].Y - n.Y;
        return std::sqrt(dx * dx + dy * dy);
      });
      if (pin == UINT32_MAX) continue;
      const double distance = FileDistance(canvas, scale);
      if (distance < d) r.nearOtherNetPins.push_back({nail, {top, pin}, distance, false});
    }
  }
}

// A part box without the margin drawn round it (canvas units).
PlaneBox BoxOf(const PartBox& p, double margin) {
  PlaneBox b{std::min(p.X1, p.X2), std::min(p.Y1, p.Y2), std::max(p.X1, p.X2),
             std::max(p.Y1, p.Y2)};
  const double mx = std::min(margin, (b.x1 - b.x0) / 2), my = std::min(margin, (b.y1 - b.y0) / 2);
  return {b.x0 + mx, b.y0 + my, b.x1 - mx, b.y1 - my};
}

void CheckParts(const Board& board, double scale, double d, double margin, ProbeReport& r) {
  for (const bool top : {true, false}) {
    const std::vector<PartBox>& parts = top ? board.TopParts : board.BottomParts;
    std::vector<PlaneBox> boxes(RealCount(parts));
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = BoxOf(parts[i], margin * scale);
    const BoxGrid grid(boxes);
    const auto& nails = NailsOf(board, top);
    for (uint32_t i = 0; i < RealCount(nails); ++i) {
      const NailRecord& n = nails[i];
      const auto [part, canvas] = grid.Nearest(
          n.X, n.Y, Reach(d, scale), [&](uint32_t k) { return DistanceToBox(n.X, n.Y, boxes[k]); });
      if (part == UINT32_MAX) continue;
      const double distance = FileDistance(canvas, scale);
      if (distance < d || canvas == 0)
        r.nearParts.push_back({{top, i}, {top, part}, distance, canvas == 0});
    }
  }
}

}  // namespace

double PartBoxMargin(const ViewSettings& s) {
  return static_cast<double>(s.PartMargin) / static_cast<double>(s.MarkSizeDivisor);
}

KeepOuts KeepOutsOf(const ProbeSettings& s) {
  return {Resolve(s.keepOutPin, kDefaultKeepOutPinMil, s.unit),
          Resolve(s.keepOutPart, kDefaultKeepOutPartMil, s.unit),
          Resolve(s.keepOutOutline, kDefaultKeepOutOutlineMil, s.unit)};
}

void CheckSides(const Board& board, const BoardIndex& index, ProbeReport& r) {
  const auto& nets = index.Nets();
  for (uint32_t k = 0; k < nets.size(); ++k) {
    if (nets[k].name.empty() || nets[k].sides != Sides::Both) continue;
    OneSidedNet line{std::string(nets[k].name), nets[k].pins};
    for (const ItemRef nail : index.NailsOf(k)) {
      line.nailSides = line.nailSides | SideOf(nail.top);
      ++(nail.top ? line.topNails : line.bottomNails);
    }
    if (line.nailSides != Sides::Both) r.oneSidedNets.push_back(line);
  }
  std::sort(r.oneSidedNets.begin(), r.oneSidedNets.end(),
            [](const OneSidedNet& a, const OneSidedNet& b) { return NaturalLess(a.name, b.name); });
  for (const bool top : {true, false}) {
    const auto& nails = top ? board.TopNails : board.BottomNails;
    for (uint32_t i = 0; i < RealCount(nails); ++i) {
      const uint32_t net = index.NetOfNail({top, i});
      if (net == BoardIndex::kNone || nets[net].name.empty() || nets[net].pins == 0) continue;
      const auto on = static_cast<uint8_t>(nets[net].sides) & static_cast<uint8_t>(SideOf(top));
      if (!on) r.wrongSide.push_back({{top, i}, nets[net].sides});
    }
  }
}

ProbeReport MakeProbeReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit,
                            const ProbeSettings& settings) {
  ProbeReport r;
  r.settings = settings;
  std::stable_sort(r.settings.classes.begin(), r.settings.classes.end(),
                   [](const ProbeClass& a, const ProbeClass& b) { return a.centres > b.centres; });
  r.keepOuts = KeepOutsOf(settings);
  const double scale = canvasPerFileUnit > 0 ? canvasPerFileUnit : 1;
  // The checks read the board and each fills lists of its own, so they run side by side.
  std::vector<std::future<void>> checks;
  const auto run = [&](auto check) { checks.push_back(std::async(std::launch::async, check)); };
  run([&] { ClassifyNails(board, scale, r); });
  if (r.keepOuts.pin.distance)
    run([&] { CheckPins(board, index, scale, *r.keepOuts.pin.distance, r); });
  if (r.keepOuts.part.distance)
    run([&] { CheckParts(board, scale, *r.keepOuts.part.distance, settings.partMargin, r); });
  run([&] { CheckOutline(board, scale, r.keepOuts.outline, r); });
  CheckSides(board, index, r);
  for (std::future<void>& check : checks) check.get();
  return r;
}

}  // namespace orvane
