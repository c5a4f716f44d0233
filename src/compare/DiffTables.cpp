#include "compare/DiffTables.h"

#include "model/ValueText.h"

namespace orvane {

namespace {

constexpr const char* kPlaceColumns[] = {"from x", "from y", "to x",    "to y",
                                         "dx",     "dy",     "distance"};

std::string PointText(FilePoint p) {
  return "(" + NumberText(p.x) + ", " + NumberText(p.y) + ")";
}

// The columns that name an item of a kind, and their cells.
std::vector<std::string> NameColumns(ItemKind kind) {
  switch (kind) {
    case ItemKind::Nail: return {"nail", "side", "net"};
    case ItemKind::Pin: return {"part", "pin", "side", "net"};
    case ItemKind::Part: return {"part", "side"};
  }
  return {};
}
std::vector<std::string> NameCells(const DiffItem& item) {
  const std::string side = SidesText(item.side);
  switch (item.kind) {
    case ItemKind::Nail: return {item.name, side, item.net};
    case ItemKind::Pin: return {item.name, std::to_string(item.pin), side, item.net};
    case ItemKind::Part: return {item.name, side};
  }
  return {};
}

struct Row {
  const char* change;
  const DiffItem& item;
  std::vector<std::string> field = {"", "", ""};
  std::optional<FilePoint> from, to;
  std::vector<std::string> move = {"", "", ""};
};

void AddRow(TextTable& t, const Row& r) {
  std::vector<std::string> cells{r.change};
  for (std::string& c : NameCells(r.item)) cells.push_back(std::move(c));
  cells.insert(cells.end(), r.field.begin(), r.field.end());
  for (const auto& p : {r.from, r.to}) {
    cells.push_back(p ? NumberText(p->x) : "");
    cells.push_back(p ? NumberText(p->y) : "");
  }
  cells.insert(cells.end(), r.move.begin(), r.move.end());
  t.rows.push_back(std::move(cells));
  t.targets.emplace_back();
}

TextTable ItemTable(const char* name, const char* title, ItemKind kind, const ItemChanges& c) {
  TextTable t{name, title, {"change"}, {}, {}};
  for (std::string& c : NameColumns(kind)) t.columns.push_back(std::move(c));
  t.columns.insert(t.columns.end(), {"field", "old", "new"});
  t.columns.insert(t.columns.end(), std::begin(kPlaceColumns), std::end(kPlaceColumns));
  for (const PlacedItem& a : c.added) AddRow(t, {"added", a.item, {"", "", ""}, {}, a.at});
  for (const PlacedItem& r : c.removed) AddRow(t, {"removed", r.item, {"", "", ""}, r.at, {}});
  for (const MovedItem& m : c.moved) {
    AddRow(t, {"moved",
               m.item,
               {"", "", ""},
               m.from,
               m.to,
               {FigureText(m.dx), FigureText(m.dy), FigureText(m.distance)}});
  }
  for (const ChangedField& f : c.changed)
    AddRow(t, {"changed", f.item, {f.field, f.oldText, f.newText}, {}, {}});
  return t;
}

TextTable NetTable(const NetChanges& nets) {
  TextTable t{"nets", "Nets", {"change", "net", "new name", "pins", "nails"}, {}, {}};
  const auto row = [&](std::vector<std::string> cells) {
    t.rows.push_back(std::move(cells));
    t.targets.emplace_back();
  };
  for (const NetItem& n : nets.added)
    row({"added", n.name, "", std::to_string(n.pins), std::to_string(n.nails)});
  for (const NetItem& n : nets.removed)
    row({"removed", n.name, "", std::to_string(n.pins), std::to_string(n.nails)});
  for (const NetRename& r : nets.renamed) row({"renamed", r.from, r.to, "", ""});
  return t;
}

std::string ExtentText(const FileExtent& e) {
  return PointText({e.xMin, e.yMin}) + " to " + PointText({e.xMax, e.yMax});
}

void ItemLines(const ItemChanges& c, std::vector<std::string>& lines) {
  for (const PlacedItem& a : c.added) lines.push_back(AddedText(a));
  for (const PlacedItem& r : c.removed) lines.push_back(RemovedText(r));
  for (const MovedItem& m : c.moved) lines.push_back(MovedText(m));
  for (const ChangedField& f : c.changed) lines.push_back(ChangedText(f));
}

}  // namespace

void NetLines(const NetChanges& nets, std::vector<std::string>& lines) {
  const auto counted = [](const NetItem& n) {
    return " (" + std::to_string(n.pins) + " pins, " + std::to_string(n.nails) + " nails)";
  };
  for (const NetItem& n : nets.added) lines.push_back("net " + n.name + ": added" + counted(n));
  for (const NetItem& n : nets.removed) lines.push_back("net " + n.name + ": removed" + counted(n));
  for (const NetRename& r : nets.renamed) lines.push_back("net " + r.from + ": renamed " + r.to);
}

std::vector<DiffCount> DiffCounts(const BoardDiff& d) {
  std::vector<DiffCount> counts;
  const auto items = [&](const char* kind, const ItemChanges& c) {
    const std::string k = kind;
    counts.push_back({k + " added", c.added.size()});
    counts.push_back({k + " removed", c.removed.size()});
    counts.push_back({k + " moved", c.moved.size()});
    counts.push_back({k + " changed", c.changed.size()});
  };
  items("nails", d.nails);
  items("pins", d.pins);
  items("parts", d.parts);
  counts.push_back({"nets added", d.nets.added.size()});
  counts.push_back({"nets removed", d.nets.removed.size()});
  counts.push_back({"nets renamed", d.nets.renamed.size()});
  counts.push_back({"changes", d.Count()});
  return counts;
}

TextTable DiffSummaryTable(const BoardDiff& d) {
  TextTable t{"summary", "Summary", {"figure", "value"}, {}, {}};
  for (const DiffCount& c : DiffCounts(d)) t.rows.push_back({c.figure, std::to_string(c.count)});
  t.rows.push_back({"tolerance", FigureText(d.tolerance)});
  t.rows.push_back({"shift dx", d.shift ? NumberText(d.shift->x) : ""});
  t.rows.push_back({"shift dy", d.shift ? NumberText(d.shift->y) : ""});
  t.rows.push_back({"outlines differ", d.outlinesDiffer ? "yes" : "no"});
  return t;
}

std::vector<TextTable> DiffTables(const BoardDiff& d) {
  return {ItemTable("nails", "Nails", ItemKind::Nail, d.nails),
          ItemTable("pins", "Pins", ItemKind::Pin, d.pins),
          ItemTable("parts", "Parts", ItemKind::Part, d.parts), NetTable(d.nets)};
}

std::vector<std::string> DiffLines(const BoardDiff& d) {
  std::vector<std::string> lines;
  std::string counts;
  for (const DiffCount& c : DiffCounts(d))
    if (c.count > 0 || c.figure == "changes")
      counts += (counts.empty() ? "" : ", ") + std::to_string(c.count) + " " + c.figure;
  lines.push_back(counts);
  if (d.shift) {
    lines.push_back("Shift: the new board lies " + PointText(*d.shift) +
                    " from the old; its positions are compared after taking it off");
  }
  if (d.outlinesDiffer) {
    lines.push_back("The outlines differ: old " + ExtentText(d.oldOutline) + ", new " +
                    ExtentText(d.newOutline));
  }
  ItemLines(d.nails, lines);
  ItemLines(d.pins, lines);
  ItemLines(d.parts, lines);
  NetLines(d.nets, lines);
  return lines;
}

std::string AddedText(const PlacedItem& a) {
  return ItemText(a.item) + ": added" + (a.at ? " at " + PointText(*a.at) : "");
}

std::string RemovedText(const PlacedItem& r) {
  return ItemText(r.item) + ": removed" + (r.at ? " from " + PointText(*r.at) : "");
}

std::string MovedText(const MovedItem& m) {
  return ItemText(m.item) + ": moved " + FigureText(m.distance) + " by (" + FigureText(m.dx) +
         ", " + FigureText(m.dy) + ") from " + PointText(m.from) + " to " + PointText(m.to);
}

std::string ChangedText(const ChangedField& f) {
  return ItemText(f.item) + ": " + f.field + " \"" + f.oldText + "\" -> \"" + f.newText + "\"";
}

std::string ItemText(const DiffItem& item) {
  const std::string side = " (" + std::string(SidesText(item.side)) + ")";
  switch (item.kind) {
    case ItemKind::Nail: return "nail " + item.name + side;
    case ItemKind::Pin: return "pin " + item.name + "." + std::to_string(item.pin) + side;
    case ItemKind::Part: return "part " + item.name;
  }
  return "";
}

}  // namespace orvane
