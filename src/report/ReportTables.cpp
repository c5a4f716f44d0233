#include "report/ReportTables.h"

#include <cstdio>

#include "report/BoardLists.h"
#include "report/CsvLine.h"
#include "report/ProbeTables.h"

namespace orvane {

namespace {

std::string Count(size_t n) {
  return std::to_string(n);
}

const NailRecord& NailAt(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

const char* SideText(bool top) {
  return top ? "top" : "bottom";
}

TextTable NetsTable(const BoardReport& r) {
  TextTable t{"nets-without-nail",
              "Nets without a nail",
              {"net", "pins", "parts", "sides"},
              {"Net", "Pins", "Parts", "Sides"}};
  t.note = "Nets of two or more pins first.";
  for (const NetLine& n : r.netsWithoutNail) {
    t.rows.push_back({n.name, Count(n.pins), Count(n.parts), SidesText(n.sides)});
    t.targets.push_back({RowTarget::Kind::Net, n.name, true, {}});
  }
  return t;
}

TextTable PartsTable(const std::vector<PartLine>& parts, std::string name, std::string title) {
  TextTable t{std::move(name),
              std::move(title),
              {"part", "pins", "reachedPins", "sides"},
              {"Part", "Pins", "Pins reached", "Sides"}};
  for (const PartLine& p : parts) {
    t.rows.push_back({p.name, Count(p.pins), Count(p.reachedPins), SidesText(p.sides)});
    t.targets.push_back({RowTarget::Kind::Part, p.name, true, {}});
  }
  return t;
}

TextTable NailsTable(const Board& b, const std::vector<ItemRef>& nails, std::string name,
                     std::string title) {
  TextTable t{std::move(name),
              std::move(title),
              {"nail", "side", "net", "type", "grid"},
              {"Nail", "Side", "Net", "Type", "Grid"}};
  for (const ItemRef ref : nails) {
    const NailRecord& n = NailAt(b, ref);
    t.rows.push_back({n.Nail, SideText(ref.top), n.NetName, n.Type, n.Grid});
    t.targets.push_back({RowTarget::Kind::Nails, {}, ref.top, {ref.index}});
  }
  return t;
}

// How many pairs the list holds of how many, when a threshold may have found more.
std::string PairsNote(const BoardReport& r) {
  if (r.pairsPending) return "Looking for the pairs...";
  const uint64_t all = r.topPairCount + r.bottomPairCount;
  if (!r.spacingThreshold || all == r.nailPairs.size()) return {};
  return "Showing the closest " + GroupedCount(r.nailPairs.size()) + " of " + GroupedCount(all) +
         " pairs (top " + GroupedCount(r.topPairCount) + ", bottom " +
         GroupedCount(r.bottomPairCount) + "): at most " + GroupedCount(kSpacingPairsPerSide) +
         " of each side, the nearest.";
}

TextTable PairsTable(const BoardReport& r, const Board& b) {
  std::string title = "Nail pairs";
  title += r.spacingThreshold ? " closer than " + FigureText(*r.spacingThreshold)
                              : ", the closest of each side";
  TextTable t{"nail-pairs",
              title,
              {"side", "nailA", "nailB", "distance", "netA", "netB"},
              {"Side", "Nail", "Other nail", "Distance (file units)", "Net", "Other net"}};
  t.note = PairsNote(r);
  for (const NailPair& p : r.nailPairs) {
    const NailRecord &a = NailAt(b, p.a), &c = NailAt(b, p.b);
    t.rows.push_back(
        {SideText(p.a.top), a.Nail, c.Nail, FigureText(p.distance), a.NetName, c.NetName});
    t.targets.push_back({RowTarget::Kind::Nails, {}, p.a.top, {p.a.index, p.b.index}});
  }
  return t;
}

std::string NailNames(const Board& b, bool top, const std::vector<uint32_t>& nails) {
  std::string names;
  for (const uint32_t i : nails) names += (names.empty() ? "" : " ") + NailAt(b, {top, i}).Nail;
  return names;
}

TextTable PlacesTable(const BoardReport& r, const Board& b) {
  TextTable t{"nails-at-same-place",
              "Nails at the same place",
              {"side", "count", "nails"},
              {"Side", "Nails", "Their names"}};
  for (const NailPlace& p : r.nailsAtSamePlace) {
    t.rows.push_back({SideText(p.top), Count(p.nails.size()), NailNames(b, p.top, p.nails)});
    t.targets.push_back({RowTarget::Kind::Nails, {}, p.top, p.nails});
  }
  return t;
}

TextTable NamesTable(const BoardReport& r, const Board& b) {
  TextTable t{"duplicate-nail-names",
              "Nail names used twice",
              {"nail", "count", "sides", "nets"},
              {"Nail name", "Nails", "Sides", "Their nets"}};
  for (const NailNameLine& line : r.duplicateNailNames) {
    Sides sides = Sides::None;
    std::string nets;
    for (const ItemRef ref : line.nails) {
      sides = sides | SideOf(ref.top);
      nets += (nets.empty() ? "" : " ") + NailAt(b, ref).NetName;
    }
    t.rows.push_back({line.name, Count(line.nails.size()), SidesText(sides), nets});
    // The nails of the first one's side; those of the other side show when it is turned.
    RowTarget target{RowTarget::Kind::Nails, {}, line.nails.front().top, {}};
    for (const ItemRef ref : line.nails)
      if (ref.top == target.top) target.nails.push_back(ref.index);
    t.targets.push_back(std::move(target));
  }
  return t;
}

}  // namespace

std::string TableCsv(const TextTable& t) {
  std::string csv = CsvLine(t.columns);
  for (const auto& row : t.rows) csv += CsvLine(row);
  return csv;
}

std::string FigureText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

TextTable SummaryTable(const ReportSummary& s) {
  TextTable t{"summary", "Summary", {"figure", "value"}, {"Figure", "Value"}};
  const auto add = [&](const char* name, double value) {
    t.rows.push_back({name, FigureText(value)});
  };
  add("parts", double(s.parts)), add("pins", double(s.pins)), add("nets", double(s.nets));
  add("nails", double(s.nails));
  for (const bool top : {true, false}) {
    const SideSummary& d = top ? s.top : s.bottom;
    const std::string side = top ? "top." : "bottom.";
    t.rows.push_back({side + "parts", Count(d.parts)});
    t.rows.push_back({side + "pins", Count(d.pins)});
    t.rows.push_back({side + "nets", Count(d.nets)});
    t.rows.push_back({side + "nails", Count(d.nails)});
  }
  add("netsWithNail", double(s.netsWithNail));
  add("nodalAccess", s.nodalAccess);
  add("accessNets", double(s.accessNets));
  add("accessNetsWithNail", double(s.accessNetsWithNail));
  add("singlePinNets", double(s.singlePinNets));
  add("singlePinNetsWithNail", double(s.singlePinNetsWithNail));
  add("pinsWithoutNet", double(s.pinsWithoutNet));
  add("nailOnlyNets", double(s.nailOnlyNets));
  return t;
}

std::string PercentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", percent);
  return text;
}

std::vector<std::string> SummaryLines(const BoardReport& r) {
  const ReportSummary& s = r.summary;
  const auto n = [](size_t count) { return GroupedCount(count); };
  const auto perSide = [&](size_t all, size_t top, size_t bottom) {
    return n(all) + " (top " + n(top) + ", bottom " + n(bottom) + ")";
  };
  std::vector<std::string> lines{
      "Parts: " + perSide(s.parts, s.top.parts, s.bottom.parts),
      "Pins: " + perSide(s.pins, s.top.pins, s.bottom.pins),
      "Nets with pins: " + perSide(s.nets, s.top.nets, s.bottom.nets),
      "Nets that only nails have: " + n(s.nailOnlyNets) + " (" + n(s.nets + s.nailOnlyNets) +
          " nets in all, as the Nets list counts them)",
      "Nails: " + perSide(s.nails, s.top.nails, s.bottom.nails),
      "Nets with a nail: " + n(s.netsWithNail) + " of " + n(s.nets),
      "Nodal access: " + PercentText(s.nodalAccess) + " % (" + n(s.accessNetsWithNail) + " of " +
          n(s.accessNets) + " nets of two or more pins)",
      "Single-pin nets: " + n(s.singlePinNets) + " (" + n(s.singlePinNetsWithNail) +
          " with a nail)",
      "Pins without a net: " + n(s.pinsWithoutNet) +
          (s.pinsWithoutNet
               ? " (a row \"" + std::string(kNoNetRow) + "\" of the Nets list, not a net)"
               : ""),
  };
  if (r.spacingThreshold)
    lines.push_back("Nail pairs closer than " + FigureText(*r.spacingThreshold) + " file units: " +
                    (r.pairsPending ? std::string("being counted")
                                    : perSide(r.topPairCount + r.bottomPairCount, r.topPairCount,
                                              r.bottomPairCount)));
  for (std::string& line : ProbeSummaryLines(r.probes)) lines.push_back(std::move(line));
  return lines;
}

std::vector<TextTable> ReportTables(const BoardReport& r, const Board& b) {
  std::vector<TextTable> tables{
      NetsTable(r),
      PartsTable(r.partsWithoutNail, "parts-without-nail", "Parts without a nail"),
      PartsTable(r.partsPartlyReached, "parts-partly-reached", "Parts with pins unreached"),
      NailsTable(b, r.nailsOnUnknownNet, "nails-on-unknown-net", "Nails on a net no pin has"),
      NailsTable(b, r.nailsWithoutNet, "nails-without-net", "Nails without a net"),
      PairsTable(r, b),
      PlacesTable(r, b),
      NamesTable(r, b),
  };
  for (TextTable& t : ProbeTables(r.probes, b)) tables.push_back(std::move(t));
  return tables;
}

}  // namespace orvane
