#pragma once
// A Jet file opened from its bytes: its header read (and its pages decoded where they are
// encoded with the key it holds) and its catalog read, so that any of its tables can then
// be read, listed or dumped without parsing those again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jet/JetCatalog.h"
#include "jet/JetImage.h"
#include "jet/JetRowDecode.h"
#include "model/Result.h"
#include "model/Table.h"
#include "reader/JetFileCheck.h"
#include "reader/WorkerPool.h"

namespace orvane {

// What a decoding thread makes of a run of rows for its sink (TableSink::NewRun).
class RowRun {
 public:
  virtual ~RowRun() = default;
  // The next row of the run, on the thread that decoded it; false ends the run there, for
  // a reason the sink's Run finds in it.
  virtual bool Row(const std::vector<Value>& row) = 0;
};

// Takes tables row by row as they are read.
class TableSink {
 public:
  virtual ~TableSink() = default;
  // A run for the rows of the table begun last from firstRow (from 0), to be filled on a
  // thread of its own; nullptr when the sink takes its rows one by one (Row) only.
  virtual std::unique_ptr<RowRun> NewRun(uint64_t /*firstRow*/) { return nullptr; }
  // The next run, in the table's order; false stops the reading.
  virtual bool Run(RowRun& /*run*/) { return false; }
  // A table of rows rows starts; false stops the reading.
  virtual bool BeginTable(const std::string& name, const std::vector<Column>& columns,
                          uint64_t rows) = 0;
  // The next row of the table begun last, one value per column; false stops the reading.
  virtual bool Row(const std::vector<Value>& row) = 0;
  // The table begun last has no more rows.
  virtual void EndTable() = 0;
};

// A table of a file as a person lists it.
struct TableSummary {
  std::string name;
  uint64_t rows = 0;            // the rows read
  uint64_t definitionRows = 0;  // the rows its definition states, which Access keeps loosely
  std::vector<Column> columns;  // every column, in the table's order
};

// A board table as its file lays it out: where its definition is, and its columns of the
// types read.
struct BoardTableLayout {
  std::string name;
  uint32_t definitionPage = 0;
  jet::StoredLayout layout;
};

class JetFile {
 public:
  // The file of these bytes; an Error when it is no Jet file, is locked with a password,
  // keeps Jet 3 text in a code page this reader does not know, or has a damaged catalog.
  static Result<JetFile> Open(std::string bytes);

  // The tables layout, pin and Nail (those the file holds, found without regard to case,
  // in that order), each column of the types a board is read with, values as
  // jet::RowDecoder gives them. The Error that ends the reading, or ok when the file
  // was read to its end or the sink stopped it. With a pool (for a sink that makes runs of
  // rows), the rows of a table whose rows decode apart decode on its threads, and reach
  // the sink as in sequence: the same rows in the same order, and the same first fault.
  Status ReadBoardTables(TableSink& sink, WorkerPool* pool = nullptr) const;
  // Every user table (not the MSys... tables Access keeps for itself), in the catalog's
  // order, each read whole to count its rows.
  Result<std::vector<TableSummary>> ListTables() const;
  // Every row and column of the table (matched without regard to case), values exact
  // (RowDecoder's exact form). An Error names a table the file does not hold.
  Status DumpTable(const std::string& table, TableSink& sink) const;
  // The layouts of the board tables, for making fuzz inputs.
  Result<std::vector<BoardTableLayout>> BoardTableLayouts() const;

 private:
  JetFile() = default;
  jet::JetImage Image() const { return jet::JetImage(*bytes_, file_, codePage_); }
  const jet::CatalogTable* Find(const std::string& name) const;
  // Reads one table into sink; stop becomes true when the sink stopped the reading, and
  // definitionRows, when given, the row count its definition states.
  Status ReadTable(const jet::CatalogTable& entry, bool board, bool exact, TableSink& sink,
                   bool& stop, uint32_t* definitionRows = nullptr,
                   WorkerPool* pool = nullptr) const;

  std::unique_ptr<std::string> bytes_;  // held apart, so that a moved file's image stays valid
  JetFileInfo file_;
  uint16_t codePage_ = 1252;
  std::vector<jet::CatalogTable> tables_;
};

}  // namespace orvane
