#include "report/BoardLists.h"

#include <algorithm>

#include "find/FindText.h"
#include "find/NaturalOrder.h"
#include "report/CsvLine.h"
#include "view/Units.h"

namespace orvane {

namespace {

constexpr ListColumn kPartColumns[] = {
    {"Part", false},    {"Side", false},    {"Pins", true},     {"Pins with nail", true},
    {"X1", true, true}, {"Y1", true, true}, {"X2", true, true}, {"Y2", true, true}};
constexpr ListColumn kNetColumns[] = {
    {"Net", false}, {"Top pins", true}, {"Bottom pins", true}, {"Nails", true}, {"Parts", true}};
constexpr ListColumn kNailColumns[] = {{"Nail", false},  {"Side", false}, {"Net", false},
                                       {"Type", false},  {"Grid", false}, {"X", true, true},
                                       {"Y", true, true}};
constexpr size_t kFirstPartPosition = 4, kFirstNailPosition = 5;

const char* SideText(bool top) {
  return top ? "top" : "bottom";
}

std::string Whole(double n) {
  return std::to_string(static_cast<int64_t>(n));
}

}  // namespace

BoardList::BoardList(ListKind kind, const Board& board, const BoardIndex& index,
                     const FileFrame& frame)
    : kind_(kind), board_(board), index_(index), frame_(frame) {}

std::span<const ListColumn> BoardList::Columns(ListKind kind) {
  switch (kind) {
    case ListKind::Parts: return kPartColumns;
    case ListKind::Nets: return kNetColumns;
    case ListKind::Nails: break;
  }
  return kNailColumns;
}

size_t BoardList::TopCount() const {
  return kind_ == ListKind::Parts ? RealCount(board_.TopParts) : RealCount(board_.TopNails);
}

size_t BoardList::RowCount() const {
  switch (kind_) {
    case ListKind::Parts: return RealCount(board_.TopParts) + RealCount(board_.BottomParts);
    case ListKind::Nets: return index_.Nets().size();
    case ListKind::Nails: break;
  }
  return RealCount(board_.TopNails) + RealCount(board_.BottomNails);
}

ItemRef BoardList::Item(uint32_t row) const {
  if (kind_ == ListKind::Nets) return ItemRef{true, row};
  const auto top = static_cast<uint32_t>(TopCount());
  return row < top ? ItemRef{true, row} : ItemRef{false, row - top};
}

const PartBox& BoardList::Box(uint32_t row) const {
  const ItemRef box = Item(row);
  return (box.top ? board_.TopParts : board_.BottomParts)[box.index];
}

const NailRecord& BoardList::Nail(uint32_t row) const {
  const ItemRef nail = Item(row);
  return (nail.top ? board_.TopNails : board_.BottomNails)[nail.index];
}

uint32_t BoardList::Net(uint32_t row) const {
  switch (kind_) {
    case ListKind::Parts: return BoardIndex::kNone;
    case ListKind::Nets: return row;
    case ListKind::Nails: break;
  }
  return index_.NetOfNail(Item(row));
}

std::optional<uint32_t> BoardList::RowOfItem(ItemRef item) const {
  if (kind_ == ListKind::Nets) return std::nullopt;
  const size_t top = TopCount(), bottom = RowCount() - top;
  if (item.index >= (item.top ? top : bottom)) return std::nullopt;
  return static_cast<uint32_t>(item.top ? item.index : top + item.index);
}

std::optional<uint32_t> BoardList::RowOfNet(uint32_t net) const {
  if (kind_ != ListKind::Nets || net >= RowCount()) return std::nullopt;
  return net;
}

std::string_view BoardList::Name(uint32_t row) const {
  switch (kind_) {
    case ListKind::Parts: return Box(row).Name;
    case ListKind::Nets: return index_.Nets()[row].name;
    case ListKind::Nails: break;
  }
  return Nail(row).Nail;
}

bool BoardList::Counted(uint32_t row) const {
  return kind_ != ListKind::Nets || !index_.Nets()[row].name.empty();
}

std::string BoardList::Title(size_t column) const {
  const ListColumn& c = Columns()[column];
  if (!c.position || unit_ == nullptr) return c.title;
  return std::string(c.title) + " (" + std::string(UnitSymbol(*unit_)) + ")";
}

double BoardList::Position(uint32_t row, size_t column) const {
  if (kind_ == ListKind::Nails) {
    const NailRecord& nail = Nail(row);
    const FilePoint at = FilePosition(frame_, nail.X, nail.Y);
    return column == kFirstNailPosition ? at.x : at.y;
  }
  // The corners in the file's units, whichever way the view turned the box.
  const PartBox& box = Box(row);
  const FilePoint a = FilePosition(frame_, box.X1, box.Y1);
  const FilePoint b = FilePosition(frame_, box.X2, box.Y2);
  switch (column - kFirstPartPosition) {
    case 0: return std::min(a.x, b.x);
    case 1: return std::min(a.y, b.y);
    case 2: return std::max(a.x, b.x);
    default: return std::max(a.y, b.y);
  }
}

double BoardList::Number(uint32_t row, size_t column) const {
  if (column < Columns().size() && Columns()[column].position) return Position(row, column);
  if (kind_ == ListKind::Parts) {
    const uint32_t part = index_.PartOfBox(Item(row));
    if (part == BoardIndex::kNone) return 0;
    const PartGroup& group = index_.Parts()[part];
    return column == 2 ? group.pins : column == 3 ? group.reachedPins : 0;
  }
  if (kind_ == ListKind::Nets) {
    const NetGroup& net = index_.Nets()[row];
    const uint32_t figures[] = {0, net.topPins, net.bottomPins, net.nails, net.parts};
    return column < std::size(figures) ? figures[column] : 0;
  }
  return 0;
}

std::string BoardList::Text(uint32_t row, size_t column) const {
  if (column == 0) return Counted(row) ? std::string(Name(row)) : kNoNetRow;
  if (Columns()[column].position) return FileNumberText(Number(row, column));
  if (Columns()[column].number) return Whole(Number(row, column));
  if (kind_ == ListKind::Parts) return SideText(Item(row).top);
  const NailRecord& nail = Nail(row);
  switch (column) {
    case 1: return SideText(Item(row).top);
    case 2: return nail.NetName;
    case 3: return nail.Type;
    default: return nail.Grid;
  }
}

// Names hold the text as the find fields' suggestions match it: letters folded as the
// finds fold them. A nail is also found by its net, type and grid.
std::vector<uint32_t> FilterRows(const BoardList& list, std::span<const uint32_t> rows,
                                 std::string_view text) {
  if (text.empty()) return {rows.begin(), rows.end()};
  const std::string needle = UpperCase(text);
  const auto holds = [&needle](std::string_view cell) {
    return UpperCase(cell).find(needle) != std::string::npos;
  };
  std::vector<uint32_t> kept;
  for (const uint32_t row : rows) {
    bool found = holds(list.Name(row));
    for (size_t column = 2; !found && list.Kind() == ListKind::Nails && column < 5; ++column)
      found = holds(list.Text(row, column));  // net, type, grid
    if (found) kept.push_back(row);
  }
  return kept;
}

void SortRows(const BoardList& list, std::vector<uint32_t>& rows, size_t column, bool descending) {
  // Rows in the board's order first, so that equal cells keep it whichever way.
  std::sort(rows.begin(), rows.end());
  const auto order = [descending](int c) { return descending ? c > 0 : c < 0; };
  if (list.Columns()[column].number) {
    std::vector<double> keys(list.RowCount());
    for (const uint32_t row : rows) keys[row] = list.Number(row, column);
    std::stable_sort(rows.begin(), rows.end(), [&](uint32_t a, uint32_t b) {
      return order((keys[a] > keys[b]) - (keys[a] < keys[b]));
    });
    return;
  }
  // The texts folded once, not at every comparison, as the find fields' names are.
  std::vector<std::string> keys(list.RowCount());
  for (const uint32_t row : rows) keys[row] = UpperCase(list.Text(row, column));
  std::stable_sort(rows.begin(), rows.end(), [&](uint32_t a, uint32_t b) {
    return order(NaturalCompareFolded(keys[a], keys[b]));
  });
}

std::string GroupedCount(size_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string CountOfText(size_t shown, size_t all) {
  return GroupedCount(shown) + " of " + GroupedCount(all);
}

std::string ListCsv(const BoardList& list, std::span<const uint32_t> rows) {
  std::vector<std::string> fields;
  for (const ListColumn& c : list.Columns()) fields.push_back(c.title);
  std::string csv = CsvLine(fields);
  for (const uint32_t row : rows) {
    fields[0] = list.Name(row);  // as the file has it: empty for the row of no net
    for (size_t c = 1; c < fields.size(); ++c) fields[c] = list.Text(row, c);
    csv += CsvLine(fields);
  }
  return csv;
}

}  // namespace orvane
