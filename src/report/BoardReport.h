#pragma once
// The fixture report of a loaded board: what the nails reach, what they miss, and nails
// that sit too close, twice at one place, on a net no pin has, or under one name twice.
// Toolkit-free; computed from the board as it is held, both sides whichever is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Records.h"
#include "report/BoardIndex.h"
#include "report/NailSpacing.h"
#include "report/ProbeChecks.h"

namespace orvane {

struct SideSummary {
  size_t parts = 0;  // part boxes of the side
  size_t pins = 0;   // pin records of the side (a layer-0 pin counts on both sides)
  size_t nets = 0;   // named nets with a pin on the side
  size_t nails = 0;
};

struct ReportSummary {
  SideSummary top, bottom;
  size_t parts = 0;  // parts by name, both sides
  size_t pins = 0;   // pins of the board, a layer-0 pin once
  size_t nets = 0;   // named nets that a pin is on
  size_t nails = 0;
  size_t netsWithNail = 0;  // of those nets, the ones with at least one nail
  // Nodal access: of the nets of two or more pins, the share with a nail, in percent
  // (0 when there is no such net).
  size_t accessNets = 0;
  size_t accessNetsWithNail = 0;
  double nodalAccess = 0;
  // Nets of a single pin, counted apart from nodal access.
  size_t singlePinNets = 0;
  size_t singlePinNetsWithNail = 0;
  size_t pinsWithoutNet = 0;  // pins whose net is empty
  size_t nailOnlyNets = 0;    // named nets that nails have and no pin
};

struct NetLine {
  std::string name;
  uint32_t pins = 0, parts = 0;
  Sides sides = Sides::None;
};

struct PartLine {
  std::string name;
  uint32_t pins = 0, reachedPins = 0;
  Sides sides = Sides::None;
};

// A nail name that several nails carry (names compared without regard to case).
struct NailNameLine {
  std::string name;
  std::vector<ItemRef> nails;  // top side first, each side by index
};

struct BoardReport {
  ReportSummary summary;
  std::vector<NetLine> netsWithoutNail;            // by name, natural order
  std::vector<PartLine> partsWithoutNail;          // parts no pin of which a nail reaches
  std::vector<PartLine> partsPartlyReached;        // parts with some pins reached, some not
  std::vector<ItemRef> nailsOnUnknownNet;          // nails whose net no pin has
  std::vector<ItemRef> nailsWithoutNet;            // nails whose net is empty
  std::optional<double> spacingThreshold;          // as asked for
  std::vector<NailPair> nailPairs;                 // nearest first, at most so many of each side
  uint64_t topPairCount = 0, bottomPairCount = 0;  // see NailPairs
  bool pairsPending = false;                       // the pairs are still being looked for
  std::vector<NailPlace> nailsAtSamePlace;
  std::vector<NailNameLine> duplicateNailNames;  // by name, natural order
  ProbeReport probes;                            // classes, keep-outs and sides
};

// The nail pairs kept of each side when a threshold is given: the nearest of them, however
// many pairs are closer than it.
inline constexpr size_t kSpacingPairsPerSide = 5000;

// The report of the board held at canvasPerFileUnit (BoardScale right after a load; see
// FileUnits). With a threshold, nailPairs holds the kSpacingPairsPerSide nearest pairs of
// each side closer than it; else the `closest` nearest pairs of each side.
BoardReport MakeBoardReport(const Board& board, const BoardIndex& index, double canvasPerFileUnit,
                            std::optional<double> threshold, size_t closest = 20,
                            const ProbeSettings& probes = {});

// The same in two steps, so that the nail pairs can be looked for on another thread: the
// report with its pairs pending, the query that finds them, and the report with them.
BoardReport MakeReportWithoutPairs(const Board& board, const BoardIndex& index,
                                   double canvasPerFileUnit, std::optional<double> threshold,
                                   const ProbeSettings& probes = {});
// The same with the probe checks made already: they depend on the board as loaded and
// their settings, not on the view or the spacing.
BoardReport MakeReportWithoutPairs(const Board& board, const BoardIndex& index,
                                   std::optional<double> threshold, ProbeReport probes);
SpacingQuery ReportSpacingQuery(double canvasPerFileUnit, std::optional<double> threshold,
                                size_t closest = 20);
void SetNailPairs(BoardReport& report, NailPairs pairs);

}  // namespace orvane
