#include "model/BoardQueries.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "model/ValueText.h"

namespace orvane {

namespace {

enum class Kind { Extents, AllColumns, PartBoxes };

// What one query text asks for. Only the forms the eight texts use are needed.
struct Plan {
  std::string_view text;
  Kind kind;
  std::string_view table;
  std::string_view whereColumn;        // empty: every row
  std::string_view whereText;          // column = 'text', when not empty
  std::array<double, 2> whereNumbers;  // column = n or column = m, when whereText is empty
};

constexpr std::array<Plan, 8> kPlans{{
    {kExtentsQuery, Kind::Extents, "layout", "", "", {}},
    {kOutlineQuery, Kind::AllColumns, "layout", "", "", {}},
    {kTopPinsQuery, Kind::AllColumns, "pin", "layer", "", {1, 0}},
    {kBottomPinsQuery, Kind::AllColumns, "pin", "layer", "", {2, 0}},
    {kTopPartsQuery, Kind::PartBoxes, "pin", "tb", "(T)", {}},
    {kBottomPartsQuery, Kind::PartBoxes, "pin", "tb", "(B)", {}},
    {kBottomNailsQuery, Kind::AllColumns, "Nail", "tb", "(B)", {}},
    {kTopNailsQuery, Kind::AllColumns, "Nail", "tb", "(T)", {}},
}};

const Plan& PlanOf(std::string_view text) {
  for (const auto& plan : kPlans)
    if (plan.text == text) return plan;
  assert(!"not one of the eight board queries");
  return kPlans[0];
}

Result<const Table*> FindTable(const Tables& tables, std::string_view name) {
  for (const auto& t : tables)
    if (EqualsIgnoringCase(t.name, name)) return &t;
  return Error{"the file has no table " + std::string(name)};
}

Result<size_t> FindColumn(const Table& t, std::string_view name) {
  for (size_t i = 0; i < t.columns.size(); ++i)
    if (EqualsIgnoringCase(t.columns[i].name, name)) return i;
  return Error{"table " + t.name + " has no column " + std::string(name)};
}

std::string Where(const Table& t, size_t column, size_t row) {
  return "table " + t.name + ", column " + t.columns[column].name + ", row " +
         std::to_string(row + 1);
}

// The number value at (row, column): nullopt for NULL; an Error for a text that is no number.
Result<std::optional<double>> NumberIn(const Table& t, const Value& value, size_t column,
                                       size_t row) {
  if (IsNull(value)) return std::optional<double>();
  if (auto number = NumberOf(value)) return std::optional<double>(*number);
  return Error{Where(t, column, row) + ": \"" + TextOf(value) + "\" is not a number"};
}

Result<std::optional<double>> NumberAt(const Table& t, size_t column, size_t row) {
  return NumberIn(t, t.rows[row][column], column, row);
}

// Every row is a heap block of its own, so scans ask for the row this far ahead.
constexpr size_t kAhead = 16;

void FetchAhead(const Table& t, const std::vector<size_t>& rows, size_t i, size_t column) {
  if (i + kAhead < rows.size()) __builtin_prefetch(t.rows[rows[i + kAhead]].data() + column);
}

// Whether the where clause keeps the row (index from 0) of t whose where column holds value.
Result<bool> KeepsRow(const Table& t, const Plan& plan, size_t column, const Value& value,
                      size_t index) {
  if (IsNull(value)) return false;  // NULL = anything is not true
  if (!plan.whereText.empty()) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? EqualsIgnoringCase(*text, plan.whereText)
                : EqualsIgnoringCase(TextOf(value), plan.whereText);
  }
  auto number = NumberIn(t, value, column, index);
  if (!number) return number.error();
  return **number == plan.whereNumbers[0] || **number == plan.whereNumbers[1];
}

// The rows the where clause keeps, in stored order.
Result<std::vector<size_t>> SelectRows(const Table& t, const Plan& plan) {
  std::vector<size_t> kept;
  if (plan.whereColumn.empty()) {
    kept.resize(t.rows.size());
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = i;
    return kept;
  }
  auto column = FindColumn(t, plan.whereColumn);
  if (!column) return column.error();
  for (size_t i = 0; i < t.rows.size(); ++i) {
    if (i + kAhead < t.rows.size()) __builtin_prefetch(t.rows[i + kAhead].data() + *column);
    auto keep = KeepsRow(t, plan, *column, t.rows[i][*column], i);
    if (!keep) return keep.error();
    if (*keep) kept.push_back(i);
  }
  return kept;
}

// The smallest and largest of the non-NULL numbers added; NULL while none was.
struct MinMax {
  std::optional<double> min, max;
  void Add(double x) {
    if (!min || x < *min) min = x;
    if (!max || x > *max) max = x;
  }
  // Takes in what other holds, as if its numbers were added after these (none NaN).
  void Merge(const MinMax& other) {
    if (other.min) Add(*other.min);
    if (other.max) Add(*other.max);
  }
};

Value ValueOf(const std::optional<double>& x) {
  return x ? Value(*x) : Value(Null{});
}

// Min and max of column x and of -y over some rows.
struct Extents {
  MinMax x, negY;
};

struct Columns {
  size_t x, y;
};

// Takes one row into e; an Error when its x or y is a text that is no number.
Status AddRow(Extents& e, const Table& t, Columns xy, size_t row) {
  auto x = NumberAt(t, xy.x, row);
  if (!x) return x.error();
  auto y = NumberAt(t, xy.y, row);
  if (!y) return y.error();
  if (*x) e.x.Add(**x);
  if (*y) e.negY.Add(-**y);
  return Status::Ok();
}

Result<Columns> XYColumns(const Table& t) {
  auto x = FindColumn(t, "x");
  if (!x) return x.error();
  auto y = FindColumn(t, "y");
  if (!y) return y.error();
  return Columns{*x, *y};
}

// Makes the rows of r those it computed, once they are all there.
void PointAtComputed(QueryResult& r) {
  for (const auto& row : r.computed) r.rows.push_back(&row);
  r.tableRows.assign(r.computed.size(), 0);
}

Result<QueryResult> RunExtents(const Table& t, const std::vector<size_t>& rows) {
  auto xy = XYColumns(t);
  if (!xy) return xy.error();
  Extents e;
  for (size_t i = 0; i < rows.size(); ++i) {
    FetchAhead(t, rows, i, xy->x);
    if (Status failed = AddRow(e, t, *xy, rows[i]); !failed.ok()) return failed.error();
  }
  QueryResult r;
  r.table = t.name;
  r.columns = {"Xmax", "Xmin", "Ymax", "Ymin"};
  r.computed.push_back(
      {ValueOf(e.x.max), ValueOf(e.x.min), ValueOf(e.negY.max), ValueOf(e.negY.min)});
  PointAtComputed(r);
  return r;
}

Result<QueryResult> RunAllColumns(const Table& t, const std::vector<size_t>& rows) {
  QueryResult r;
  r.table = t.name;
  for (const auto& c : t.columns) r.columns.push_back(c.name);
  r.rows.reserve(rows.size());
  r.tableRows.reserve(rows.size());
  for (size_t row : rows) {
    r.rows.push_back(&t.rows[row]);
    r.tableRows.push_back(row + 1);
  }
  return r;
}

// One group of the part-box query: its key, the part as first spelt, and its extents.
struct Group {
  std::optional<std::string> key;  // case-folded; none for the NULL part
  Value part;
  Extents extents;
};

// The kept rows grouped by part, a row at a time; the NULL group first, the others by
// their folded key.
class PartGrouping {
 public:
  static Result<PartGrouping> Of(const Table& t) {
    auto part = FindColumn(t, "part");
    if (!part) return part.error();
    auto xy = XYColumns(t);
    if (!xy) return xy.error();
    return PartGrouping(t, *part, *xy);
  }

  size_t PartColumn() const { return part_; }

  // Takes row (index from 0) into its part's group.
  Status Add(const std::vector<Value>& row, size_t index) {
    const Value& value = row[part_];
    const std::string* text = std::get_if<std::string>(&value);
    // The pins of a part usually come one after another: a row with the very text of the
    // row before belongs to its group, found without folding and hashing the text again.
    if (text == nullptr || !lastIsText_ || *text != lastText_) {
      std::optional<std::string> key;
      if (!IsNull(value)) key = FoldCase(TextOf(value));
      const auto [it, added] = byKey_.try_emplace(std::move(key), groups_.size());
      if (added) groups_.push_back({it->first, value, {}});
      lastGroup_ = it->second;
    }
    lastIsText_ = text != nullptr;
    if (text != nullptr) lastText_ = *text;
    Extents& e = groups_[lastGroup_].extents;
    auto x = NumberIn(t_, row[xy_.x], xy_.x, index);
    if (!x) return x.error();
    auto y = NumberIn(t_, row[xy_.y], xy_.y, index);
    if (!y) return y.error();
    if (*x) e.x.Add(**x);
    if (*y) e.negY.Add(-**y);
    sawNaN_ = sawNaN_ || (*x && std::isnan(**x)) || (*y && std::isnan(**y));
    return Status::Ok();
  }

  // A grouping as fresh, for rows that follow those of this one.
  PartGrouping Empty() const { return PartGrouping(t_, part_, xy_); }

  // Takes in the groups of later, whose rows came after those of this one, as if its rows
  // had been added here. A NaN makes min and max depend on the order of the rows: an Error.
  Status Merge(const PartGrouping& later) {
    if (sawNaN_ || later.sawNaN_) return Error{"a part's x or y is not a number"};
    lastIsText_ = false;
    for (const Group& g : later.groups_) {
      const auto [it, added] = byKey_.try_emplace(g.key, groups_.size());
      if (added) {
        groups_.push_back(g);
        continue;
      }
      Extents& e = groups_[it->second].extents;
      e.x.Merge(g.extents.x);
      e.negY.Merge(g.extents.negY);
    }
    return Status::Ok();
  }

  // The query's rows: name, X1, X2, Y1, Y2 of each group in order.
  QueryResult Grouped() {
    // The groups' order, sorted by index: a group is too large to move about cheaply.
    std::vector<size_t> order(groups_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return groups_[a].key < groups_[b].key; });
    QueryResult r;
    r.table = t_.name;
    r.columns = {"name", "X1", "X2", "Y1", "Y2"};
    r.computed.reserve(order.size());
    for (const size_t i : order) {
      const Group& g = groups_[i];
      const Extents& e = g.extents;
      r.computed.push_back(
          {g.part, ValueOf(e.x.min), ValueOf(e.x.max), ValueOf(e.negY.min), ValueOf(e.negY.max)});
    }
    PointAtComputed(r);
    return r;
  }

 private:
  PartGrouping(const Table& t, size_t part, Columns xy) : t_(t), part_(part), xy_(xy) {}

  const Table& t_;
  size_t part_;
  Columns xy_;
  std::vector<Group> groups_;
  std::unordered_map<std::optional<std::string>, size_t> byKey_;  // index into groups
  std::string lastText_;
  bool lastIsText_ = false;
  size_t lastGroup_ = 0;
  bool sawNaN_ = false;
};

Result<QueryResult> RunPartBoxes(const Table& t, const std::vector<size_t>& rows) {
  auto grouping = PartGrouping::Of(t);
  if (!grouping) return grouping.error();
  for (size_t i = 0; i < rows.size(); ++i) {
    FetchAhead(t, rows, i, grouping->PartColumn());
    if (Status failed = grouping->Add(t.rows[rows[i]], rows[i]); !failed.ok())
      return failed.error();
  }
  return grouping->Grouped();
}

}  // namespace

std::optional<size_t> QueryResult::Column(std::string_view name) const {
  for (size_t i = 0; i < columns.size(); ++i)
    if (EqualsIgnoringCase(columns[i], name)) return i;
  return std::nullopt;
}

struct RowQuery::State {
  const Table& header;
  const Plan& plan;
  std::optional<size_t> whereColumn;
  std::optional<PartGrouping> grouping;
};

RowQuery::RowQuery(std::unique_ptr<State> state) : state_(std::move(state)) {}
RowQuery::RowQuery(RowQuery&&) noexcept = default;
RowQuery::~RowQuery() = default;

Result<RowQuery> RowQuery::Over(const Table& header, std::string_view text) {
  const Plan& plan = PlanOf(text);
  auto state = std::make_unique<State>(State{header, plan, std::nullopt, std::nullopt});
  if (!plan.whereColumn.empty()) {
    auto column = FindColumn(header, plan.whereColumn);
    if (!column) return column.error();
    state->whereColumn = *column;
  }
  if (plan.kind == Kind::PartBoxes) {
    auto grouping = PartGrouping::Of(header);
    if (!grouping) return grouping.error();
    state->grouping.emplace(std::move(*grouping));
  }
  return RowQuery(std::move(state));
}

Result<bool> RowQuery::Keeps(const std::vector<Value>& row, size_t index) const {
  const State& s = *state_;
  if (!s.whereColumn) return true;
  return KeepsRow(s.header, s.plan, *s.whereColumn, row[*s.whereColumn], index);
}

Status RowQuery::Group(const std::vector<Value>& row, size_t index) {
  return state_->grouping->Add(row, index);
}

RowQuery RowQuery::Empty() const {
  const State& s = *state_;
  auto state = std::make_unique<State>(State{s.header, s.plan, s.whereColumn, std::nullopt});
  if (s.grouping) state->grouping.emplace(s.grouping->Empty());
  return RowQuery(std::move(state));
}

Status RowQuery::Merge(const RowQuery& later) {
  return state_->grouping->Merge(*later.state_->grouping);
}

QueryResult RowQuery::GroupedResult() {
  return state_->grouping->Grouped();
}

Result<QueryResult> RunBoardQuery(const Tables& tables, std::string_view text) {
  const Plan& plan = PlanOf(text);
  auto table = FindTable(tables, plan.table);
  if (!table) return table.error();
  auto rows = SelectRows(**table, plan);
  if (!rows) return rows.error();
  switch (plan.kind) {
    case Kind::Extents: return RunExtents(**table, *rows);
    case Kind::AllColumns: return RunAllColumns(**table, *rows);
    case Kind::PartBoxes: return RunPartBoxes(**table, *rows);
  }
  return Error{"unknown query"};
}

}  // namespace orvane
