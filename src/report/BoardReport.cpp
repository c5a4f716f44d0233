#include "report/BoardReport.h"

#include <algorithm>
#include <future>

#include "find/NaturalOrder.h"
#include "report/NameGroups.h"

namespace orvane {

namespace {

SideSummary SideOfBoard(const BoardIndex& index, Sides side, size_t parts, size_t pins,
                        size_t nails) {
  SideSummary s{parts, pins, 0, nails};
  for (const NetGroup& net : index.Nets()) {
    const auto on = static_cast<uint8_t>(net.sides) & static_cast<uint8_t>(side);
    if (!net.name.empty() && on) ++s.nets;
  }
  return s;
}

// The counts of the whole board and its nodal access.
ReportSummary Summarise(const Board& board, const BoardIndex& index) {
  ReportSummary s;
  s.top = SideOfBoard(index, Sides::Top, RealCount(board.TopParts), RealCount(board.TopPins),
                      RealCount(board.TopNails));
  s.bottom = SideOfBoard(index, Sides::Bottom, RealCount(board.BottomParts),
                         RealCount(board.BottomPins), RealCount(board.BottomNails));
  s.parts = index.Parts().size();
  s.nails = s.top.nails + s.bottom.nails;
  for (const NetGroup& net : index.Nets()) {
    s.pins += net.pins;
    if (net.pins == 0) {  // a net of nails alone
      s.nailOnlyNets += !net.name.empty();
      continue;
    }
    if (net.name.empty()) {
      s.pinsWithoutNet += net.pins;
      continue;
    }
    ++s.nets;
    s.netsWithNail += net.Reached();
    if (net.pins == 1) {
      ++s.singlePinNets;
      s.singlePinNetsWithNail += net.Reached();
    } else {
      ++s.accessNets;
      s.accessNetsWithNail += net.Reached();
    }
  }
  if (s.accessNets > 0)
    s.nodalAccess = 100.0 * static_cast<double>(s.accessNetsWithNail) / s.accessNets;
  return s;
}

template <class Line>
void SortByName(std::vector<Line>& lines) {
  std::sort(lines.begin(), lines.end(),
            [](const Line& a, const Line& b) { return NaturalLess(a.name, b.name); });
}

// Nets of two or more pins, those a fixture must reach, before single-pin nets.
void SortMultiPinFirst(std::vector<NetLine>& nets) {
  SortByName(nets);
  std::stable_partition(nets.begin(), nets.end(), [](const NetLine& n) { return n.pins > 1; });
}

void ListNetsAndParts(const BoardIndex& index, BoardReport& r) {
  for (const NetGroup& net : index.Nets()) {
    if (!net.name.empty() && net.pins > 0 && !net.Reached())
      r.netsWithoutNail.push_back({std::string(net.name), net.pins, net.parts, net.sides});
  }
  for (const PartGroup& part : index.Parts()) {
    const PartLine line{std::string(part.name), part.pins, part.reachedPins, part.sides};
    if (part.reachedPins == 0)
      r.partsWithoutNail.push_back(line);
    else if (part.reachedPins < part.pins)
      r.partsPartlyReached.push_back(line);
  }
  SortMultiPinFirst(r.netsWithoutNail);
  SortByName(r.partsWithoutNail);
  SortByName(r.partsPartlyReached);
}

template <class Visit>
void ForEachNail(const Board& board, Visit visit) {
  for (const bool top : {true, false}) {
    const auto& nails = top ? board.TopNails : board.BottomNails;
    for (uint32_t i = 0; i < RealCount(nails); ++i) visit(ItemRef{top, i}, nails[i]);
  }
}

void ListNails(const Board& board, const BoardIndex& index, BoardReport& r) {
  NameGroups names;
  std::vector<NailNameLine> lines;
  ForEachNail(board, [&](ItemRef ref, const NailRecord& nail) {
    if (nail.NetName.empty())
      r.nailsWithoutNet.push_back(ref);
    else if (index.Nets()[index.NetOfNail(ref)].pins == 0)
      r.nailsOnUnknownNet.push_back(ref);
    const NameGroups::Found found = names.Add(nail.Nail);
    if (found.added) lines.push_back({nail.Nail, {}});
    lines[found.group].nails.push_back(ref);
  });
  for (NailNameLine& line : lines) {
    if (line.nails.size() > 1) r.duplicateNailNames.push_back(std::move(line));
  }
  SortByName(r.duplicateNailNames);
}

}  // namespace

BoardReport MakeReportWithoutPairs(const Board& board, const BoardIndex& index,
                                   double canvasPerFileUnit, std::optional<double> threshold,
                                   const ProbeSettings& probes) {
  return MakeReportWithoutPairs(board, index, threshold,
                                MakeProbeReport(board, index, canvasPerFileUnit, probes));
}

BoardReport MakeReportWithoutPairs(const Board& board, const BoardIndex& index,
                                   std::optional<double> threshold, ProbeReport probes) {
  BoardReport r;
  r.summary = Summarise(board, index);
  ListNetsAndParts(index, r);
  ListNails(board, index, r);
  r.spacingThreshold = threshold;
  r.pairsPending = true;
  r.nailsAtSamePlace = SharedNailPlaces(board);
  r.probes = std::move(probes);
  return r;
}

SpacingQuery ReportSpacingQuery(double canvasPerFileUnit, std::optional<double> threshold,
                                size_t closest) {
  return {canvasPerFileUnit, threshold, threshold ? kSpacingPairsPerSide : closest};
}

void SetNailPairs(BoardReport& r, NailPairs pairs) {
  r.nailPairs = std::move(pairs.pairs);
  r.topPairCount = pairs.topCount, r.bottomPairCount = pairs.bottomCount;
  r.pairsPending = false;
}

BoardReport MakeBoardReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit,
                            std::optional<double> threshold, size_t closest,
                            const ProbeSettings& probes) {
  // The pairs are looked for beside the rest, which reads the board only.
  auto pairs = std::async(std::launch::async, [&] {
    return CloseNailPairs(board, ReportSpacingQuery(canvasPerFileUnit, threshold, closest));
  });
  BoardReport r = MakeReportWithoutPairs(board, index, canvasPerFileUnit, threshold, probes);
  SetNailPairs(r, pairs.get());
  return r;
}

}  // namespace orvane
