#include "report/ProbeTables.h"

#include "report/BoardLists.h"

namespace orvane {

namespace {

const NailRecord& NailAt(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

const char* SideText(bool top) {
  return top ? "top" : "bottom";
}

const char* SidesOrNone(Sides sides) {
  return sides == Sides::None ? "none" : SidesText(sides);
}

// The distance columns of a finding: file units, then mil when the unit says a length.
struct DistanceColumns {
  std::optional<double> milPerFile;

  void AddHeaders(TextTable& t, const char* what) const {
    t.columns.insert(t.columns.end(), {std::string(what), std::string(what) + "Unit"});
    t.headers.insert(t.headers.end(), {"Distance", "Unit"});
    if (milPerFile) {
      t.columns.push_back(std::string(what) + "Mil");
      t.headers.push_back("Distance (mil)");
    }
  }
  void AddCells(std::vector<std::string>& row, double fileUnits) const {
    row.insert(row.end(), {FigureText(fileUnits), "file units"});
    if (milPerFile) row.push_back(FigureText(fileUnits * *milPerFile));
  }
};

RowTarget NailTarget(ItemRef nail) {
  return {RowTarget::Kind::Nails, {}, nail.top, {nail.index}};
}

TextTable ClassesTable(const ProbeReport& p) {
  TextTable t{"probe-classes",
              "Probe classes",
              {"side", "class", "centres", "centresUnit", "nails"},
              {"Side", "Class", "Centres at least", "Unit", "Nails"}};
  if (p.classesNeedUnit) t.note = kClassesNeedUnit;
  for (const bool top : {true, false}) {
    const std::vector<size_t>& counts = top ? p.topClasses : p.bottomClasses;
    for (size_t k = 0; k < counts.size(); ++k) {
      const bool below = k == p.settings.classes.size();
      t.rows.push_back({SideText(top), below ? kBelowClasses : p.settings.classes[k].name,
                        below ? "" : FigureText(p.settings.classes[k].centres), "mil",
                        std::to_string(counts[k])});
      t.targets.push_back({});
    }
  }
  return t;
}

TextTable TypesTable(const ProbeReport& p, const Board& b, const DistanceColumns& d) {
  TextTable t{"nails-too-small-for-type",
              "Nails with less room than their type needs",
              {"nail", "side", "net", "type", "typeSize", "typeSizeUnit"},
              {"Nail", "Side", "Net", "Type", "Type needs", "Unit"}};
  d.AddHeaders(t, "distance");
  t.columns.insert(t.columns.end(), {"nearestNail", "probeClass"});
  t.headers.insert(t.headers.end(), {"Nearest nail", "Class its room allows"});
  if (p.classesNeedUnit) t.note = kClassesNeedUnit;
  for (const TypeFinding& f : p.tooSmallForType) {
    const NailRecord& n = NailAt(b, f.nail);
    std::vector<std::string> row{n.Nail, SideText(f.nail.top),  n.NetName,
                                 n.Type, FigureText(f.typeMil), "mil"};
    d.AddCells(row, f.room.value_or(0));
    row.insert(row.end(),
               {NailAt(b, f.nearest).Nail, f.allowed.empty() ? kBelowClasses : f.allowed});
    t.rows.push_back(std::move(row));
    t.targets.push_back({RowTarget::Kind::Nails, {}, f.nail.top, {f.nail.index, f.nearest.index}});
  }
  return t;
}

std::string PinName(const Board& b, ItemRef pin) {
  const PinRecord& p = (pin.top ? b.TopPins : b.BottomPins)[pin.index];
  return p.Part + "." + p.Name;
}

std::string KeepOutNote(const KeepOut& k) {
  if (k.distance) return "Closer than " + KeepOutText(k) + ".";
  return "Not looked for: the default, " + FigureText(k.defaultMil) +
         " mil, needs the board's unit; or give a distance in file units.";
}

TextTable PinsTable(const ProbeReport& p, const Board& b, const DistanceColumns& d) {
  TextTable t{"nails-near-other-net-pins",
              "Nails near a pin of another net",
              {"nail", "side", "net", "pin", "pinNet"},
              {"Nail", "Side", "Net", "Pin", "Its net"}};
  d.AddHeaders(t, "distance");
  t.note = KeepOutNote(p.keepOuts.pin);
  for (const NailFinding& f : p.nearOtherNetPins) {
    const NailRecord& n = NailAt(b, f.nail);
    const PinRecord& pin = (f.near.top ? b.TopPins : b.BottomPins)[f.near.index];
    std::vector<std::string> row{n.Nail, SideText(f.nail.top), n.NetName, PinName(b, f.near),
                                 pin.Net};
    d.AddCells(row, f.distance);
    t.rows.push_back(std::move(row));
    t.targets.push_back(NailTarget(f.nail));
  }
  return t;
}

TextTable PartsTable(const ProbeReport& p, const Board& b, const DistanceColumns& d) {
  TextTable t{"nails-near-parts",
              "Nails inside or near a part",
              {"nail", "side", "net", "part", "inside"},
              {"Nail", "Side", "Net", "Part", "Inside its box"}};
  d.AddHeaders(t, "distance");
  t.note = KeepOutNote(p.keepOuts.part);
  for (const NailFinding& f : p.nearParts) {
    const NailRecord& n = NailAt(b, f.nail);
    const PartBox& part = (f.near.top ? b.TopParts : b.BottomParts)[f.near.index];
    std::vector<std::string> row{n.Nail, SideText(f.nail.top), n.NetName, part.Name,
                                 f.beyond ? "yes" : "no"};
    d.AddCells(row, f.distance);
    t.rows.push_back(std::move(row));
    t.targets.push_back(NailTarget(f.nail));
  }
  return t;
}

TextTable OutlineTable(const ProbeReport& p, const Board& b, const DistanceColumns& d) {
  TextTable t{"nails-near-outline",
              "Nails near or outside the outline",
              {"nail", "side", "net", "outside"},
              {"Nail", "Side", "Net", "Outside"}};
  d.AddHeaders(t, "distance");
  t.note = p.outlineMissing ? "Not looked for: the board has no outline."
                            : KeepOutNote(p.keepOuts.outline) + " Nails outside it always.";
  for (const NailFinding& f : p.nearOutline) {
    const NailRecord& n = NailAt(b, f.nail);
    std::vector<std::string> row{n.Nail, SideText(f.nail.top), n.NetName, f.beyond ? "yes" : "no"};
    d.AddCells(row, f.distance);
    t.rows.push_back(std::move(row));
    t.targets.push_back(NailTarget(f.nail));
  }
  return t;
}

TextTable OneSidedTable(const ProbeReport& p) {
  TextTable t{"one-sided-nets",
              "Nets with pins on both sides, nails on one or none",
              {"net", "pins", "nailSides", "topNails", "bottomNails"},
              {"Net", "Pins", "Nails on", "Top nails", "Bottom nails"}};
  for (const OneSidedNet& n : p.oneSidedNets) {
    t.rows.push_back({n.name, std::to_string(n.pins), SidesOrNone(n.nailSides),
                      std::to_string(n.topNails), std::to_string(n.bottomNails)});
    t.targets.push_back({RowTarget::Kind::Net, n.name, true, {}});
  }
  return t;
}

TextTable WrongSideTable(const ProbeReport& p, const Board& b) {
  TextTable t{"nails-on-wrong-side",
              "Nails on a side no pin of their net is on",
              {"nail", "side", "net", "pinSides"},
              {"Nail", "Side", "Net", "Its pins on"}};
  for (const WrongSideNail& w : p.wrongSide) {
    const NailRecord& n = NailAt(b, w.nail);
    t.rows.push_back({n.Nail, SideText(w.nail.top), n.NetName, SidesText(w.pinSides)});
    t.targets.push_back(NailTarget(w.nail));
  }
  return t;
}

}  // namespace

std::string UnitText(BoardUnit unit) {
  switch (unit) {
    case BoardUnit::Inch: return "one file unit is 1 inch";
    case BoardUnit::Mil: return "one file unit is 1 mil";
    case BoardUnit::Mm: return "one file unit is 1 mm";
    case BoardUnit::File: return "file units, converted to nothing";
    case BoardUnit::Unknown: break;
  }
  return "not chosen";
}

std::string KeepOutText(const KeepOut& k) {
  if (!k.distance) return "none (" + FigureText(k.defaultMil) + " mil needs the unit)";
  std::string text = FigureText(*k.distance) + " file units";
  if (k.byDefault) text += " (" + FigureText(k.defaultMil) + " mil, the default)";
  return text;
}

std::vector<TextTable> ProbeTables(const ProbeReport& p, const Board& b) {
  const DistanceColumns d{MilPerFileUnit(p.settings.unit)};
  return {ClassesTable(p),       TypesTable(p, b, d), PinsTable(p, b, d),  PartsTable(p, b, d),
          OutlineTable(p, b, d), OneSidedTable(p),    WrongSideTable(p, b)};
}

std::vector<std::string> ProbeSummaryLines(const ProbeReport& p) {
  std::vector<std::string> lines{"Unit: " + UnitText(p.settings.unit)};
  if (p.classesNeedUnit) {
    lines.push_back("Probe classes: none without the board's unit");
  } else {
    for (const bool top : {true, false}) {
      const std::vector<size_t>& counts = top ? p.topClasses : p.bottomClasses;
      std::string line = std::string("Probe classes, ") + SideText(top) + ":";
      for (size_t k = 0; k < counts.size(); ++k) {
        const bool below = k == p.settings.classes.size();
        line += std::string(k ? ", " : " ") +
                (below ? std::string(kBelowClasses) : p.settings.classes[k].name + " mil") + " " +
                GroupedCount(counts[k]);
      }
      lines.push_back(line);
    }
  }
  lines.push_back("Keep-out from pins of other nets: " + KeepOutText(p.keepOuts.pin));
  lines.push_back("Keep-out from parts: " + KeepOutText(p.keepOuts.part));
  lines.push_back("Keep-out from the outline: " + KeepOutText(p.keepOuts.outline));
  return lines;
}

}  // namespace orvane
