#include "ReportJson.h"

#include "JsonWriter.h"

namespace orvane::ovdtool {

namespace {

const NailRecord& NailAt(const Board& b, ItemRef ref) {
  return (ref.top ? b.TopNails : b.BottomNails)[ref.index];
}

const char* SideText(bool top) {
  return top ? "top" : "bottom";
}

void Figure(JsonWriter& j, const char* name, double value) {
  j.Key(name), j.Number(value);
}
void Text(JsonWriter& j, const char* name, const std::string& text) {
  j.Key(name), j.String(text);
}

void WriteSide(JsonWriter& j, const char* name, const SideSummary& s) {
  j.Key(name);
  j.BeginObject();
  Figure(j, "parts", double(s.parts)), Figure(j, "pins", double(s.pins));
  Figure(j, "nets", double(s.nets)), Figure(j, "nails", double(s.nails));
  j.EndObject();
}

void WriteSummary(JsonWriter& j, const ReportSummary& s) {
  j.Key("summary");
  j.BeginObject();
  Figure(j, "parts", double(s.parts)), Figure(j, "pins", double(s.pins));
  Figure(j, "nets", double(s.nets)), Figure(j, "nails", double(s.nails));
  WriteSide(j, "top", s.top);
  WriteSide(j, "bottom", s.bottom);
  Figure(j, "netsWithNail", double(s.netsWithNail));
  Figure(j, "nodalAccess", s.nodalAccess);
  Figure(j, "accessNets", double(s.accessNets));
  Figure(j, "accessNetsWithNail", double(s.accessNetsWithNail));
  Figure(j, "singlePinNets", double(s.singlePinNets));
  Figure(j, "singlePinNetsWithNail", double(s.singlePinNetsWithNail));
  Figure(j, "pinsWithoutNet", double(s.pinsWithoutNet));
  Figure(j, "nailOnlyNets", double(s.nailOnlyNets));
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

void WriteNail(JsonWriter& j, const Board& b, ItemRef ref) {
  const NailRecord& n = NailAt(b, ref);
  Text(j, "nail", n.Nail), Text(j, "side", SideText(ref.top)), Text(j, "net", n.NetName);
  Text(j, "type", n.Type), Text(j, "grid", n.Grid);
}

void WriteParts(JsonWriter& j, const char* name, const std::vector<PartLine>& parts) {
  WriteList(j, name, parts, [&](const PartLine& p) {
    Text(j, "name", p.name), Figure(j, "pins", p.pins), Figure(j, "reachedPins", p.reachedPins);
    Text(j, "sides", SidesText(p.sides));
  });
}

void WriteNails(JsonWriter& j, const Board& b, const BoardReport& r) {
  const auto nail = [&](ItemRef ref) { WriteNail(j, b, ref); };
  WriteList(j, "nailsOnUnknownNet", r.nailsOnUnknownNet, nail);
  WriteList(j, "nailsWithoutNet", r.nailsWithoutNet, nail);
  j.Key("spacingThreshold");
  if (r.spacingThreshold)
    j.Number(*r.spacingThreshold);
  else
    j.Null();
  // Every pair closer than the threshold, of which nailPairs holds the nearest.
  j.Key("nailPairCount");
  j.BeginObject();
  Figure(j, "top", double(r.topPairCount)), Figure(j, "bottom", double(r.bottomPairCount));
  j.EndObject();
  WriteList(j, "nailPairs", r.nailPairs, [&](const NailPair& p) {
    Text(j, "side", SideText(p.a.top));
    Text(j, "nailA", NailAt(b, p.a).Nail), Text(j, "nailB", NailAt(b, p.b).Nail);
    Figure(j, "distance", p.distance);
    Text(j, "netA", NailAt(b, p.a).NetName), Text(j, "netB", NailAt(b, p.b).NetName);
  });
  WriteList(j, "nailsAtSamePlace", r.nailsAtSamePlace, [&](const NailPlace& p) {
    Text(j, "side", SideText(p.top));
    j.Key("nails");
    j.BeginArray();
    for (const uint32_t i : p.nails) j.String(NailAt(b, {p.top, i}).Nail);
    j.EndArray();
  });
  WriteList(j, "duplicateNailNames", r.duplicateNailNames, [&](const NailNameLine& line) {
    Text(j, "nail", line.name);
    WriteList(j, "nails", line.nails, nail);
  });
}

}  // namespace

std::string ReportJson(const std::string& file, const std::vector<std::string>& messages,
                       const BoardReport& r, const Board& b) {
  JsonWriter j;
  j.BeginObject();
  Text(j, "file", file);
  j.Key("messages");
  j.BeginArray();
  for (const auto& m : messages) j.String(m);
  j.EndArray();
  WriteSummary(j, r.summary);
  WriteList(j, "netsWithoutNail", r.netsWithoutNail, [&](const NetLine& n) {
    Text(j, "name", n.name), Figure(j, "pins", n.pins), Figure(j, "parts", n.parts);
    Text(j, "sides", SidesText(n.sides));
  });
  WriteParts(j, "partsWithoutNail", r.partsWithoutNail);
  WriteParts(j, "partsPartlyReached", r.partsPartlyReached);
  WriteNails(j, b, r);
  WriteProbeJson(j, r.probes, b);
  j.EndObject();
  return j.Text() + "\n";
}

}  // namespace orvane::ovdtool
