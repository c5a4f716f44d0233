#pragma once
// Reading the tables of a Jet file with no library. Runs only inside orvane-reader (and the
// tools that read a file's tables for a person).

#include <optional>
#include <string>
#include <vector>

#include "jet/JetRowDecode.h"
#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

// Reads the tables layout, pin and Nail (those the file holds, found without regard to
// case, in that order) of the Jet file at path, opened read-only. Names are as stored;
// rows come in stored order. Values are decoded from their stored bytes, with no locale:
// Byte, Integer, Long, Money, Single, Double and DateTime as exact numbers, Boolean as -1
// (true) or 0, Text and Memo as UTF-8 text; NULL stays NULL, apart from the empty text.
// Columns of other types are left out. What cannot be read is an Error in plain words
// naming the table, row and column. Prints nothing.
Result<Tables> ReadJetTables(const std::string& path);

// Takes the tables as ReadJetTables reads them, row by row.
class TableSink {
 public:
  virtual ~TableSink() = default;
  // A table starts; false stops the reading.
  virtual bool BeginTable(const std::string& name, const std::vector<Column>& columns) = 0;
  // The next row of the table begun last, one value per column; false stops the reading.
  virtual bool Row(const std::vector<Value>& row) = 0;
  // The table begun last has no more rows.
  virtual void EndTable() = 0;
};

// Reads as ReadJetTables does, handing each table and row to sink as it is read instead of
// holding them. Gives the Error that ends the reading, or nullopt when the file was read
// to its end or the sink stopped it; rows handed over before an Error stay handed over.
std::optional<Error> ReadJetTables(const std::string& path, TableSink& sink);

// Reads as ReadJetTables does from the bytes of a whole file, touching no file: for a
// reader that has read its file and may open nothing more.
std::optional<Error> ReadJetBytes(std::string bytes, TableSink& sink);

// The bytes of the regular file at path, read whole; nullopt when it cannot be opened or
// is no regular file. A file that shrinks meanwhile reads as cut short.
std::optional<std::string> ReadWholeFile(const std::string& path);

// A table of a file as a person lists it.
struct TableSummary {
  std::string name;
  uint64_t rows = 0;            // the rows read
  uint64_t definitionRows = 0;  // the rows its definition states, which Access keeps loosely
  std::vector<Column> columns;  // every column, in the table's order
};

// Every user table of the file whose bytes are given (not the MSys... tables Access keeps
// for itself), in the catalog's order, each read whole to count its rows.
Result<std::vector<TableSummary>> ListJetTables(std::string bytes);

// Every row of the user or system table `table` (matched without regard to case) of the
// file whose bytes are given, every column, in stored order. Values of the types beyond
// those ReadJetTables reads, and Money, DateTime and BigInt, come as texts of the forms
// jet::ExactText documents. An Error names a table the file does not hold.
std::optional<Error> DumpJetTable(std::string bytes, const std::string& table, TableSink& sink);

// A board table as its file lays it out: where its definition is, and its columns of the
// types read.
struct BoardTableLayout {
  std::string name;
  uint32_t definitionPage = 0;
  jet::StoredLayout layout;
};

// The layouts of the board tables of the file at path (those it holds, in the order
// ReadJetTables reads them). For making fuzz inputs.
Result<std::vector<BoardTableLayout>> ReadBoardTableLayouts(const std::string& path);

}  // namespace orvane
