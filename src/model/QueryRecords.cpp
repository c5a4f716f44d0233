#include "model/QueryRecords.h"

#include <array>
#include <cmath>
#include <string>

#include "model/ValueText.h"

namespace orvane {

namespace {

// Reads the cells of one result row, naming table, column and row in every failure.
class Cells {
 public:
  Cells(const QueryResult& r, size_t row) : r_(r), row_(row) {}

  Result<double> Number(size_t column) const {
    const Value& value = r_.At(row_, column);
    if (IsNull(value)) return Error{Where(column) + ": the value is empty (NULL)"};
    if (auto number = NumberOf(value)) return *number;
    return Error{Where(column) + ": \"" + TextOf(value) + "\" is not a number"};
  }

  // A number that places something on the board: never NaN or infinite, which would
  // leave it, and the view fitted around it, undrawable.
  Result<double> Coordinate(size_t column) const {
    auto number = Number(column);
    if (number && !std::isfinite(*number))
      return Error{Where(column) + ": " + NumberText(*number) + " is not a finite number"};
    return number;
  }

  // A number rounded half to even to a 16-bit integer.
  Result<int16_t> Int16(size_t column) const {
    auto number = Number(column);
    if (!number) return number.error();
    const double rounded = std::nearbyint(*number);
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
      return Error{Where(column) + ": " + NumberText(*number) + " is outside -32768..32767"};
    return static_cast<int16_t>(rounded);
  }

  std::string Text(size_t column) const { return TextOf(r_.At(row_, column)); }

 private:
  std::string Where(size_t column) const {
    std::string where = "table " + r_.table + ", column " + r_.columns[column];
    if (r_.tableRows[row_] != 0) return where + ", row " + std::to_string(r_.tableRows[row_]);
    return where + ", part \"" + TextOf(r_.At(row_, 0)) + "\"";
  }

  const QueryResult& r_;
  size_t row_;
};

// Every row is a heap block of its own; reading rows in order, ask for one a little ahead
// so that its values are there when it comes.
void FetchAhead(const QueryResult& r, size_t i) {
  constexpr size_t kAhead = 8;
  if (i + kAhead >= r.rows.size()) return;
  const Value* values = r.rows[i + kAhead]->data();
  __builtin_prefetch(values);
  __builtin_prefetch(values + 4);
}

// The indices of the named columns of a result, in the order asked.
template <size_t N>
Result<std::array<size_t, N>> ColumnsOf(const QueryResult& r,
                                        const std::array<const char*, N>& names) {
  std::array<size_t, N> found{};
  for (size_t i = 0; i < N; ++i) {
    auto column = r.Column(names[i]);
    if (!column) return Error{"table " + r.table + " has no column " + names[i]};
    found[i] = *column;
  }
  return found;
}

}  // namespace

Result<std::vector<OutlinePoint>> ReadOutline(const QueryResult& r, int32_t scale) {
  auto c = ColumnsOf<3>(r, {"x", "y", "r"});
  if (!c) return c.error();
  std::vector<OutlinePoint> points(r.rows.size());
  for (size_t i = 0; i < points.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Coordinate((*c)[0]), y = row.Coordinate((*c)[1]), radius = row.Number((*c)[2]);
    for (const auto* n : {&x, &y, &radius})
      if (!*n) return n->error();
    // R passes through its text form, as it always has.
    points[i] = {*x * scale, -*y * scale, ParseNumber(NumberText(*radius)).value_or(*radius)};
  }
  return points;
}

Result<std::vector<PinRecord>> ReadPins(const QueryResult& r, const RecordSettings& s) {
  auto c = ColumnsOf<7>(r, {"X", "Y", "Pin", "Name", "Part", "Layer", "Net"});
  if (!c) return c.error();
  std::vector<PinRecord> pins(r.rows.size());
  for (size_t i = 0; i < pins.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Coordinate((*c)[0]), y = row.Coordinate((*c)[1]);
    if (!x) return x.error();
    if (!y) return y.error();
    auto pin = row.Int16((*c)[2]), layer = row.Int16((*c)[5]);
    if (!pin) return pin.error();
    if (!layer) return layer.error();
    pins[i] = {*x * s.scale,      -*y * s.scale,     *pin,
               row.Text((*c)[3]), row.Text((*c)[4]), *layer,
               row.Text((*c)[6]), s.pinNailColour};
  }
  return pins;
}

Result<std::vector<PartEdges>> ReadPartEdges(const QueryResult& r) {
  auto c = ColumnsOf<5>(r, {"X1", "X2", "Y1", "Y2", "name"});
  if (!c) return c.error();
  std::vector<PartEdges> parts(r.rows.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const Cells row(r, i);
    PartEdges& p = parts[i];
    double* edges[] = {&p.X1, &p.X2, &p.Y1, &p.Y2};  // Y already over -y
    for (size_t k = 0; k < 4; ++k) {
      auto n = row.Coordinate((*c)[k]);
      if (!n) return n.error();
      *edges[k] = *n;
    }
    p.name = row.Text((*c)[4]);
  }
  return parts;
}

std::vector<PartBox> PartBoxesAt(std::vector<PartEdges>&& edges, const RecordSettings& s) {
  std::vector<PartBox> parts(edges.size());
  const double m = s.partMargin;
  for (size_t i = 0; i < parts.size(); ++i) {
    PartEdges& e = edges[i];
    parts[i] = {e.X1 * s.scale - m, e.Y1 * s.scale - m, e.X2 * s.scale + m,
                e.Y2 * s.scale + m, std::move(e.name),  s.partColour};
  }
  return parts;
}

Result<std::vector<PartBox>> ReadParts(const QueryResult& r, const RecordSettings& s) {
  auto edges = ReadPartEdges(r);
  if (!edges) return edges.error();
  return PartBoxesAt(std::move(*edges), s);
}

Result<std::vector<NailRecord>> ReadNails(const QueryResult& r, const RecordSettings& s) {
  auto c = ColumnsOf<6>(r, {"X", "Y", "Nail", "Type", "Grid", "NetName"});
  if (!c) return c.error();
  std::vector<NailRecord> nails(r.rows.size());
  for (size_t i = 0; i < nails.size(); ++i) {
    FetchAhead(r, i);
    const Cells row(r, i);
    auto x = row.Coordinate((*c)[0]), y = row.Coordinate((*c)[1]);
    if (!x) return x.error();
    if (!y) return y.error();
    nails[i] = {*x * s.scale,      -*y * s.scale,     row.Text((*c)[2]), row.Text((*c)[3]),
                row.Text((*c)[4]), row.Text((*c)[5]), s.pinNailColour};
  }
  return nails;
}

}  // namespace orvane
