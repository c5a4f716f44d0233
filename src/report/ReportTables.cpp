#include "report/ReportTables.h"

#include <cstdio>

#include "report/CsvLine.h"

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
  TextTable t{
      "nets-without-nail", "Nets without a nail", {"net", "pins", "parts", "sides"}, {}, {}};
  for (const NetLine& n : r.netsWithoutNail) {
    t.rows.push_back({n.name, Count(n.pins), Count(n.parts), SidesText(n.sides)});
    t.targets.push_back({RowTarget::Kind::Net, n.name, true, {}});
  }
  return t;
}

TextTable PartsTable(const std::vector<PartLine>& parts, std::string name, std::string title) {
  TextTable t{std::move(name), std::move(title), {"part", "pins", "reachedPins", "sides"}, {}, {}};
  for (const PartLine& p : parts) {
    t.rows.push_back({p.name, Count(p.pins), Count(p.reachedPins), SidesText(p.sides)});
    t.targets.push_back({RowTarget::Kind::Part, p.name, true, {}});
  }
  return t;
}

TextTable NailsTable(const Board& b, const std::vector<ItemRef>& nails, std::string name,
                     std::string title) {
  TextTable t{std::move(name), std::move(title), {"nail", "side", "net", "type", "grid"}, {}, {}};
  for (const ItemRef ref : nails) {
    const NailRecord& n = NailAt(b, ref);
    t.rows.push_back({n.Nail, SideText(ref.top), n.NetName, n.Type, n.Grid});
    t.targets.push_back({RowTarget::Kind::Nails, {}, ref.top, {ref.index}});
  }
  return t;
}

TextTable PairsTable(const BoardReport& r, const Board& b) {
  std::string title = "Nail pairs";
  title += r.spacingThreshold ? " closer than " + FigureText(*r.spacingThreshold) : ", the closest";
  TextTable t{"nail-pairs", title, {"side", "nailA", "nailB", "distance", "netA", "netB"}, {}, {}};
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
  TextTable t{"nails-at-same-place", "Nails at the same place", {"side", "count", "nails"}, {}, {}};
  for (const NailPlace& p : r.nailsAtSamePlace) {
    t.rows.push_back({SideText(p.top), Count(p.nails.size()), NailNames(b, p.top, p.nails)});
    t.targets.push_back({RowTarget::Kind::Nails, {}, p.top, p.nails});
  }
  return t;
}

TextTable NamesTable(const BoardReport& r, const Board& b) {
  TextTable t{
      "duplicate-nail-names", "Nail names used twice", {"nail", "count", "sides", "nets"}, {}, {}};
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
  TextTable t{"summary", "Summary", {"figure", "value"}, {}, {}};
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
  return t;
}

std::vector<std::string> SummaryLines(const BoardReport& r) {
  const ReportSummary& s = r.summary;
  const auto perSide = [](size_t all, size_t top, size_t bottom) {
    return Count(all) + " (top " + Count(top) + ", bottom " + Count(bottom) + ")";
  };
  return {
      "Parts: " + perSide(s.parts, s.top.parts, s.bottom.parts),
      "Pins: " + perSide(s.pins, s.top.pins, s.bottom.pins),
      "Nets: " + perSide(s.nets, s.top.nets, s.bottom.nets),
      "Nails: " + perSide(s.nails, s.top.nails, s.bottom.nails),
      "Nets with a nail: " + Count(s.netsWithNail) + " of " + Count(s.nets),
      "Nodal access: " + FigureText(s.nodalAccess) + " % (" + Count(s.accessNetsWithNail) + " of " +
          Count(s.accessNets) + " nets of two or more pins)",
      "Single-pin nets: " + Count(s.singlePinNets) + " (" + Count(s.singlePinNetsWithNail) +
          " with a nail)",
      "Pins without a net: " + Count(s.pinsWithoutNet),
  };
}

std::vector<TextTable> ReportTables(const BoardReport& r, const Board& b) {
  return {
      NetsTable(r),
      PartsTable(r.partsWithoutNail, "parts-without-nail", "Parts without a nail"),
      PartsTable(r.partsPartlyReached, "parts-partly-reached", "Parts with pins unreached"),
      NailsTable(b, r.nailsOnUnknownNet, "nails-on-unknown-net", "Nails on a net no pin has"),
      NailsTable(b, r.nailsWithoutNet, "nails-without-net", "Nails without a net"),
      PairsTable(r, b),
      PlacesTable(r, b),
      NamesTable(r, b),
  };
}

}  // namespace orvane
