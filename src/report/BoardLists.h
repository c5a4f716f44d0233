#pragma once
// The board's parts, nets and nails as lists of rows for the lists window and ovdtool
// lists. A row is a number that names a record or a group of the board; nothing is copied
// per row. Parts: one row per part box, top boxes first. Nets: one row per net of
// BoardIndex. Nails: one row per nail, top nails first. Parts and nails end with their
// positions in the file's units: a box's X1, Y1 (its lower left) and X2, Y2 (its upper
// right), a nail's X and Y.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/FileFrame.h"
#include "report/BoardIndex.h"

namespace orvane {

enum class ListKind { Parts, Nets, Nails };

// The Nets list's row of the pins and nails without a net: a row of its own, not a net.
inline constexpr const char* kNoNetRow = "(no net)";

struct ListColumn {
  const char* title;
  bool number;            // sorts by value; else by text, names in natural order
  bool position = false;  // a position in the file's units
};

class BoardList {
 public:
  // board, index and frame must outlive the list. Positions are read through the frame
  // (the viewer's, which follows the view), so they are the file's whatever the view did.
  BoardList(ListKind kind, const Board& board, const BoardIndex& index, const FileFrame& frame);

  ListKind Kind() const { return kind_; }
  size_t RowCount() const;
  static std::span<const ListColumn> Columns(ListKind kind);
  std::span<const ListColumn> Columns() const { return Columns(kind_); }

  // The unit the titles of the position columns name, as the viewer holds it; none: the
  // titles alone.
  void NameUnit(const LengthUnit& unit) { unit_ = &unit; }
  // A column's title: "X (mil)" for a position when the unit is named.
  std::string Title(size_t column) const;

  // The text of a cell; a number column's text is its number.
  std::string Text(uint32_t row, size_t column) const;
  double Number(uint32_t row, size_t column) const;
  // The first column: the part, net or nail name.
  std::string_view Name(uint32_t row) const;
  // Whether a row stands for a part box, a net or a nail: all do but the Nets list's
  // row of what has no net, which the counts leave out and a find does not mark.
  bool Counted(uint32_t row) const;

  // The part box or nail of a row (Parts and Nails); the net of a row (Nets), or of its
  // nail (Nails), BoardIndex::kNone for a part.
  ItemRef Item(uint32_t row) const;
  uint32_t Net(uint32_t row) const;

  // The row of a part box, nail or net; nullopt when the list holds none.
  std::optional<uint32_t> RowOfItem(ItemRef item) const;
  std::optional<uint32_t> RowOfNet(uint32_t net) const;

  const Board& board() const { return board_; }
  const BoardIndex& index() const { return index_; }

 private:
  size_t TopCount() const;
  const PartBox& Box(uint32_t row) const;
  const NailRecord& Nail(uint32_t row) const;

  ListKind kind_;
  double Position(uint32_t row, size_t column) const;

  const Board& board_;
  const BoardIndex& index_;
  const FileFrame& frame_;
  const LengthUnit* unit_ = nullptr;
};

// The rows of rows, in their order, whose name holds text (a nail's name, net, type or
// grid), letters compared without regard to case; all of them for an empty text.
std::vector<uint32_t> FilterRows(const BoardList& list, std::span<const uint32_t> rows,
                                 std::string_view text);

// Sorts rows by one column, ascending or descending; equal cells keep the board's order.
void SortRows(const BoardList& list, std::vector<uint32_t>& rows, size_t column, bool descending);

// A count with its thousands grouped: 12408 -> "12,408".
std::string GroupedCount(size_t n);

// "342 of 12,408".
std::string CountOfText(size_t shown, size_t all);

// The rows as CSV text: the column titles, then one line per row.
std::string ListCsv(const BoardList& list, std::span<const uint32_t> rows);

}  // namespace orvane
