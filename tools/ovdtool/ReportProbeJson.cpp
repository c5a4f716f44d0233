// The probe checks of the report in its JSON object: the settings used with their units,
// the classes of each side and one list per check, each distance in file units (and in
// mil once the unit is known).

#include "ReportJson.h"

#include "report/ProbeTables.h"

namespace orvane::ovdtool {

namespace {

const NailRecord& NailAt(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

const char* SideText(bool top) {
  return top ? "top" : "bottom";
}

void Text(JsonWriter& j, const char* name, const std::string& text) {
  j.Key(name), j.String(text);
}

void WriteKeepOut(JsonWriter& j, const char* name, const KeepOut& k) {
  j.Key(name);
  j.BeginObject();
  j.Key("distance");
  k.distance ? j.Number(*k.distance) : j.Null();
  Text(j, "unit", "file");
  j.Key("byDefault"), j.Bool(k.byDefault);
  j.Key("default"), j.Number(k.defaultMil);
  Text(j, "defaultUnit", "mil");
  j.EndObject();
}

void WriteSettings(JsonWriter& j, const ProbeReport& p) {
  j.Key("settings");
  j.BeginObject();
  Text(j, "unit", BoardUnitName(p.settings.unit));
  j.Key("probeClasses");
  j.BeginArray();
  for (const ProbeClass& c : p.settings.classes) {
    j.BeginObject();
    Text(j, "name", c.name);
    j.Key("centres"), j.Number(c.centres);
    Text(j, "unit", "mil");
    j.EndObject();
  }
  j.EndArray();
  WriteKeepOut(j, "keepoutPin", p.keepOuts.pin);
  WriteKeepOut(j, "keepoutPart", p.keepOuts.part);
  WriteKeepOut(j, "keepoutOutline", p.keepOuts.outline);
  j.EndObject();
}

void WriteClasses(JsonWriter& j, const ProbeReport& p) {
  j.Key("probeClasses");
  if (p.classesNeedUnit) return j.Null();
  j.BeginObject();
  for (const bool top : {true, false}) {
    const std::vector<size_t>& counts = top ? p.topClasses : p.bottomClasses;
    j.Key(SideText(top));
    j.BeginObject();
    for (size_t k = 0; k < counts.size(); ++k) {
      j.Key(k < p.settings.classes.size() ? p.settings.classes[k].name : kBelowClasses);
      j.Number(double(counts[k]));
    }
    j.EndObject();
  }
  j.EndObject();
}

template <class Item, class WriteItem>
void WriteList(JsonWriter& j, const char* name, const std::vector<Item>& items, WriteItem write) {
  j.Key(name);
  j.BeginArray();
  for (const Item& item : items) {
    j.BeginObject();
    write(item);
    j.EndObject();
  }
  j.EndArray();
}

struct Distances {
  JsonWriter& j;
  std::optional<double> milPerFile;
  void operator()(double fileUnits) const {
    j.Key("distance"), j.Number(fileUnits);
    Text(j, "unit", "file");
    if (milPerFile) j.Key("distanceMil"), j.Number(fileUnits * *milPerFile);
  }
};

void WriteNailOf(JsonWriter& j, const Board& b, ItemRef ref) {
  const NailRecord& n = NailAt(b, ref);
  Text(j, "nail", n.Nail), Text(j, "side", SideText(ref.top)), Text(j, "net", n.NetName);
}

void WriteFindings(JsonWriter& j, const ProbeReport& p, const Board& b) {
  const Distances distance{j, MilPerFileUnit(p.settings.unit)};
  WriteList(j, "nailsTooSmallForType", p.tooSmallForType, [&](const TypeFinding& f) {
    WriteNailOf(j, b, f.nail);
    Text(j, "type", NailAt(b, f.nail).Type);
    j.Key("typeSize"), j.Number(f.typeMil);
    Text(j, "typeSizeUnit", "mil");
    distance(f.room.value_or(0));
    Text(j, "nearestNail", NailAt(b, f.nearest).Nail);
    Text(j, "probeClass", f.allowed.empty() ? kBelowClasses : f.allowed);
  });
  WriteList(j, "nailsNearOtherNetPins", p.nearOtherNetPins, [&](const NailFinding& f) {
    WriteNailOf(j, b, f.nail);
    const PinRecord& pin = (f.near.top ? b.TopPins : b.BottomPins)[f.near.index];
    Text(j, "pin", pin.Part + "." + pin.Name), Text(j, "pinNet", pin.Net);
    distance(f.distance);
  });
  WriteList(j, "nailsNearParts", p.nearParts, [&](const NailFinding& f) {
    WriteNailOf(j, b, f.nail);
    Text(j, "part", (f.near.top ? b.TopParts : b.BottomParts)[f.near.index].Name);
    j.Key("inside"), j.Bool(f.beyond);
    distance(f.distance);
  });
  WriteList(j, "nailsNearOutline", p.nearOutline, [&](const NailFinding& f) {
    WriteNailOf(j, b, f.nail);
    j.Key("outside"), j.Bool(f.beyond);
    distance(f.distance);
  });
  WriteList(j, "oneSidedNets", p.oneSidedNets, [&](const OneSidedNet& n) {
    Text(j, "net", n.name), j.Key("pins"), j.Number(n.pins);
    Text(j, "pinSides", "both");
    Text(j, "nailSides", n.nailSides == Sides::None ? "none" : SidesText(n.nailSides));
    j.Key("topNails"), j.Number(n.topNails), j.Key("bottomNails"), j.Number(n.bottomNails);
  });
  WriteList(j, "nailsOnWrongSide", p.wrongSide, [&](const WrongSideNail& w) {
    WriteNailOf(j, b, w.nail);
    Text(j, "pinSides", SidesText(w.pinSides));
  });
}

}  // namespace

void WriteProbeJson(JsonWriter& j, const ProbeReport& probes, const Board& board) {
  WriteSettings(j, probes);
  WriteClasses(j, probes);
  if (probes.classesNeedUnit) Text(j, "probeClassesNote", kClassesNeedUnit);
  WriteFindings(j, probes, board);
}

}  // namespace orvane::ovdtool
