#include "cad/CadTables.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_map>

#include "reader/BoardSchema.h"

namespace orvane {

namespace {

const char* SideText(bool top) {
  return top ? "(T)" : "(B)";
}

double LayerOf(CadSide side) {
  return side == CadSide::Both ? 0 : side == CadSide::Top ? 1 : 2;
}

// The outline as stored, or when the file has none (or one without width or height) the
// box around it and every pin and nail, a twentieth of its larger side (at least one
// unit) wider all round.
std::vector<CadPoint> OutlineOf(const CadBoard& board) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool first = true;
  auto take = [&](double x, double y) {
    if (first) x1 = x2 = x, y1 = y2 = y, first = false;
    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  };
  for (const CadPoint& p : board.outline) take(p.x, p.y);
  if (!board.outline.empty() && x2 > x1 && y2 > y1) return board.outline;
  for (const CadPin& p : board.pins) take(p.x, p.y);
  for (const CadNail& n : board.nails) take(n.x, n.y);
  if (first) return {};
  const double m = std::max(std::max(x2 - x1, y2 - y1) / 20, 1.0);
  x1 -= m, y1 -= m, x2 += m, y2 += m;
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

// The pin's name when it is a whole number of 16 bits.
std::optional<int> NumberOf(const std::string& name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size()) return std::nullopt;
  if (n < INT16_MIN || n > INT16_MAX) return std::nullopt;
  return n;
}

bool EmitOutline(const CadBoard& board, CadRowSink& sink) {
  if (!sink.BeginTable(EmptyLayoutTable())) return false;
  std::vector<Value> row(3, Value(0.0));
  for (const CadPoint& p : OutlineOf(board)) {
    row[0] = p.x, row[1] = p.y;
    if (!sink.Row(row)) return false;
  }
  sink.EndTable();
  return true;
}

bool EmitPins(const CadBoard& board, CadRowSink& sink) {
  if (!sink.BeginTable(EmptyPinTable())) return false;
  std::unordered_map<std::string_view, int> placeInPart;
  std::vector<Value> row(8);
  int* place = nullptr;
  const std::string* part = nullptr;  // of the pin before, whose count place is
  for (const CadPin& p : board.pins) {
    if (part == nullptr || *part != p.part) place = &placeInPart[p.part], part = &p.part;
    *place = std::min(*place + 1, int{INT16_MAX});
    row[0] = p.x, row[1] = p.y, row[2] = double(NumberOf(p.name).value_or(*place));
    row[3] = p.name, row[4] = p.part, row[5] = LayerOf(p.side), row[6] = p.net;
    row[7] = std::string(SideText(p.partOnTop));
    if (!sink.Row(row)) return false;
  }
  sink.EndTable();
  return true;
}

bool EmitNails(const CadBoard& board, CadRowSink& sink) {
  if (!sink.BeginTable(EmptyNailTable())) return false;
  std::vector<Value> row(7);
  for (const CadNail& n : board.nails) {
    row[0] = n.x, row[1] = n.y, row[2] = n.name, row[3] = n.type, row[4] = std::string();
    row[5] = n.net, row[6] = std::string(SideText(n.top));
    if (!sink.Row(row)) return false;
  }
  sink.EndTable();
  return true;
}

class TableCollector : public CadRowSink {
 public:
  bool BeginTable(const Table& header) override {
    tables.push_back(header);
    return true;
  }
  bool Row(const std::vector<Value>& row) override {
    tables.back().rows.push_back(row);
    return true;
  }
  void EndTable() override {}

  Tables tables;
};

}  // namespace

bool EmitCadTables(const CadBoard& board, CadRowSink& sink) {
  return EmitOutline(board, sink) && EmitPins(board, sink) && EmitNails(board, sink);
}

Tables CadTables(const CadBoard& board) {
  TableCollector collector;
  (void)EmitCadTables(board, collector);
  return std::move(collector.tables);
}

}  // namespace orvane
