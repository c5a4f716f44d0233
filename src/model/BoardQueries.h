#pragma once
// The eight queries that read a board file, evaluated over its tables with the database's
// own rules: table and column names match whatever their case; texts compare and group
// without regard to case; min and max skip NULL; a NULL part is a group of its own; rows
// come in stored order and groups sorted by their key, case-insensitively.
//
// Where a query compares a column with a number (layer=1), a text that reads as a number
// counts as that number, and any other text is an error naming table, column and row
// (the database itself fails such a query with a type mismatch). Aggregates take numbers
// the same way.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

inline constexpr std::string_view kExtentsQuery =
    "select max(x) as Xmax ,min(X) as Xmin,max(-y) as Ymax,min(-Y) as Ymin from layout";
inline constexpr std::string_view kOutlineQuery = "select * from layout";
inline constexpr std::string_view kTopPinsQuery = "select * from pin where layer=1 or layer=0";
inline constexpr std::string_view kBottomPinsQuery = "select * from pin where layer=2 or layer=0";
inline constexpr std::string_view kTopPartsQuery =
    " SELECT part as name,  min(x) AS X1, max(x) AS X2, min(-y) AS Y1, max(-y) AS Y2 From pin "
    "where tb='(T)' GROUP BY part ";
inline constexpr std::string_view kBottomPartsQuery =
    " SELECT part as name,  min(x) AS X1, max(x) AS X2, min(-y) AS Y1, max(-y) AS Y2 From pin "
    "where tb='(B)' GROUP BY part ";
inline constexpr std::string_view kBottomNailsQuery = "select * from Nail where tb='(B)'";
inline constexpr std::string_view kTopNailsQuery = "select * from Nail where tb='(T)'";

// The rows one query yields. The rows taken whole from a table refer to that table's
// values, so a result must not outlive the tables it was run over. Move-only, for the
// same reason.
struct QueryResult {
  using Row = std::vector<Value>;

  std::string table;                 // the table read, as the file names it
  std::vector<std::string> columns;  // names or aliases, in order
  std::vector<const Row*> rows;      // one value per column each
  // For each row, its row number (from 1) in the table; 0 for a row made of several.
  std::vector<size_t> tableRows;
  std::vector<Row> computed;  // where the rows made by aggregating live

  QueryResult() = default;
  QueryResult(QueryResult&&) = default;
  QueryResult& operator=(QueryResult&&) = default;
  QueryResult(const QueryResult&) = delete;
  QueryResult& operator=(const QueryResult&) = delete;

  const Value& At(size_t row, size_t column) const { return (*rows[row])[column]; }

  // The index of the column of this name, whatever its case; nullopt when there is none.
  std::optional<size_t> Column(std::string_view name) const;
};

// One of the eight board queries over the rows of a table as they come, one at a time,
// for a caller that does not keep them: together with the caller's handling of the kept
// rows it gives what RunBoardQuery gives over the whole table.
class RowQuery {
 public:
  // The query (one of the constants above) over a table of header's name and columns
  // (its rows are not read; it must outlive the query). The Errors of a missing column.
  static Result<RowQuery> Over(const Table& header, std::string_view text);
  RowQuery(RowQuery&&) noexcept;
  ~RowQuery();

  // Whether the where clause keeps row (index from 0 in the table); an Error for a value
  // it cannot compare, as RunBoardQuery's.
  Result<bool> Keeps(const std::vector<Value>& row, size_t index) const;

  // For the part-box queries: takes a kept row into its part's group; the Error of a
  // value that cannot be aggregated.
  Status Group(const std::vector<Value>& row, size_t index);
  // For the part-box queries, after the last row: the result.
  QueryResult GroupedResult();

  // The same query with no rows grouped yet, for a run of rows apart from the others.
  RowQuery Empty() const;
  // For the part-box queries: takes in the groups of later, which grouped the rows that
  // follow those grouped here, so that the result is the one of grouping all in sequence.
  // An Error when it cannot be (a NaN among the numbers grouped).
  Status Merge(const RowQuery& later);

 private:
  struct State;
  explicit RowQuery(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Runs one of the eight board queries (text exactly one of the constants above; any other
// text is a programming error) over the tables of a board file. A missing table or
// column, or a value the query cannot compare or aggregate, is an Error naming it.
Result<QueryResult> RunBoardQuery(const Tables& tables, std::string_view text);

}  // namespace orvane
