#include "DiffJson.h"

#include "JsonWriter.h"
#include "compare/DiffTables.h"

namespace orvane::ovdtool {

namespace {

void Point(JsonWriter& j, const char* name, FilePoint p) {
  j.Key(name);
  j.BeginObject();
  j.Key("x"), j.Number(p.x);
  j.Key("y"), j.Number(p.y);
  j.EndObject();
}

// The fields that name an item, as the lists name it.
void Naming(JsonWriter& j, const DiffItem& item) {
  j.Key(item.kind == ItemKind::Nail ? "nail" : "part"), j.String(item.name);
  if (item.kind == ItemKind::Pin) j.Key("pin"), j.Number(item.pin);
  if (item.kind != ItemKind::Part) j.Key("side"), j.String(SidesText(item.side));
  if (item.kind != ItemKind::Part) j.Key("net"), j.String(item.net);
}

template <class Entry, class Write>
void List(JsonWriter& j, const char* name, const std::vector<Entry>& entries, Write write) {
  j.Key(name);
  j.BeginArray();
  for (const Entry& e : entries) {
    j.BeginObject();
    write(e);
    j.EndObject();
  }
  j.EndArray();
}

void Items(JsonWriter& j, const char* name, const ItemChanges& c) {
  j.Key(name);
  j.BeginObject();
  const auto placed = [&](const PlacedItem& p) {
    Naming(j, p.item);
    if (p.at) j.Key("x"), j.Number(p.at->x), j.Key("y"), j.Number(p.at->y);
  };
  List(j, "added", c.added, placed);
  List(j, "removed", c.removed, placed);
  List(j, "moved", c.moved, [&](const MovedItem& m) {
    Naming(j, m.item);
    Point(j, "from", m.from), Point(j, "to", m.to);
    j.Key("distance"), j.Number(m.distance);
    j.Key("dx"), j.Number(m.dx), j.Key("dy"), j.Number(m.dy);
  });
  List(j, "changed", c.changed, [&](const ChangedField& f) {
    Naming(j, f.item);
    j.Key("field"), j.String(f.field), j.Key("old"), j.String(f.oldText);
    j.Key("new"), j.String(f.newText);
  });
  j.EndObject();
}

void Nets(JsonWriter& j, const NetChanges& n) {
  j.Key("nets");
  j.BeginObject();
  const auto net = [&](const NetItem& item) {
    j.Key("net"), j.String(item.name);
    j.Key("pins"), j.Number(item.pins), j.Key("nails"), j.Number(item.nails);
  };
  List(j, "added", n.added, net);
  List(j, "removed", n.removed, net);
  List(j, "renamed", n.renamed,
       [&](const NetRename& r) { j.Key("from"), j.String(r.from), j.Key("to"), j.String(r.to); });
  j.EndObject();
}

void Summary(JsonWriter& j, const BoardDiff& d) {
  j.Key("summary");
  j.BeginObject();
  const auto kind = [&](const char* name, const ItemChanges& c, bool items) {
    j.Key(name);
    j.BeginObject();
    j.Key("added"), j.Number(double(c.added.size()));
    j.Key("removed"), j.Number(double(c.removed.size()));
    if (items) {
      j.Key("moved"), j.Number(double(c.moved.size()));
      j.Key("changed"), j.Number(double(c.changed.size()));
    }
    j.EndObject();
  };
  kind("nails", d.nails, true), kind("pins", d.pins, true), kind("parts", d.parts, true);
  j.Key("nets");
  j.BeginObject();
  j.Key("added"), j.Number(double(d.nets.added.size()));
  j.Key("removed"), j.Number(double(d.nets.removed.size()));
  j.Key("renamed"), j.Number(double(d.nets.renamed.size()));
  j.EndObject();
  j.Key("changes"), j.Number(double(d.Count()));
  j.Key("outlinesDiffer"), j.Bool(d.outlinesDiffer);
  j.EndObject();
}

void Outline(JsonWriter& j, const char* name, const FileExtent& e) {
  j.Key(name);
  j.BeginObject();
  j.Key("xMin"), j.Number(e.xMin), j.Key("yMin"), j.Number(e.yMin);
  j.Key("xMax"), j.Number(e.xMax), j.Key("yMax"), j.Number(e.yMax);
  j.EndObject();
}

}  // namespace

std::string DiffJson(const std::string& oldFile, const std::string& newFile, const BoardDiff& d) {
  JsonWriter j;
  j.BeginObject();
  j.Key("old"), j.String(oldFile);
  j.Key("new"), j.String(newFile);
  Summary(j, d);
  j.Key("tolerance"), j.Number(d.tolerance);
  j.Key("shift");
  if (d.shift)
    j.BeginObject(), j.Key("dx"), j.Number(d.shift->x), j.Key("dy"), j.Number(d.shift->y),
        j.EndObject();
  else
    j.Null();
  j.Key("outline");
  j.BeginObject();
  j.Key("differs"), j.Bool(d.outlinesDiffer);
  Outline(j, "old", d.oldOutline), Outline(j, "new", d.newOutline);
  j.EndObject();
  Items(j, "nails", d.nails);
  Items(j, "pins", d.pins);
  Items(j, "parts", d.parts);
  Nets(j, d.nets);
  j.EndObject();
  return j.Text() + "\n";
}

}  // namespace orvane::ovdtool
