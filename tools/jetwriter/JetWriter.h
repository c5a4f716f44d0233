#pragma once
// Writes Jet 4 database files (the .ovd board format) of plain tables.

#include <cstdint>
#include <string>
#include <vector>

#include "jetwriter/FileLocking.h"
#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

// A row stored as Access stores a row that an update moved off its page: its slot keeps
// a pointer, and the row itself sits on another data page of the table, in a slot that
// only the pointer reaches.
struct MovedRow {
  std::string table;
  size_t row = 0;              // counting from 0, in the table's order
  bool toEarlierPage = false;  // the row goes to a page before its pointer's, else after
};

// A column once deleted in Access: its number, its bytes in the fixed area or its
// variable-length slot stay taken, and every row keeps room for it, NULL.
struct DeletedColumn {
  std::string table;
  size_t before = 0;   // the column of the table it stood before (the count: after the last)
  bool fixed = false;  // a fixed-length column (8 bytes), else a variable-length one
};

// A row count in a table's definition other than its rows, as Access leaves one.
struct StatedRowCount {
  std::string table;
  uint32_t rows = 0;
};

struct WriteOptions {
  std::vector<MovedRow> moved;
  std::vector<DeletedColumn> deleted;
  std::vector<StatedRowCount> statedRows;
  FileLocking lock;
};

// Where a row lies: its page and slot (counting from 0).
struct RowPlace {
  uint32_t page = 0;
  uint32_t slot = 0;
};

// Where the writer put a table.
struct WrittenTable {
  std::string name;
  uint32_t definitionPage = 0;
  std::vector<uint32_t> dataPages;  // in order
  struct Move {
    RowPlace pointer, row;
  };
  std::vector<Move> moved;  // in the order of MovedRow
};

// The catalog MSysObjects first, then the tables in the order given.
struct Written {
  std::vector<WrittenTable> tables;
};

// Writes the tables into a new Jet 4 file at path (replacing any file there). Columns of
// type Double, Long, Integer and Text are supported; a Null value is stored as NULL.
// Fails on a moved row that does not exist or whose row would share its pointer's page.
Result<Written> WriteJetFile(const std::string& path, const Tables& tables,
                             const WriteOptions& options = {});

// Ways a page of a file is damaged by a disk or a copy.
enum class PageDamage {
  Zeroed,           // all bytes 0
  Overwritten,      // bytes of no page
  SwappedWithNext,  // exchanged with the page after it
};

// Damages page `page` of the file at path in place. Fails when the file cannot be
// rewritten or has no such page (or no page after it, to swap with).
Result<Written> DamagePage(const std::string& path, uint32_t page, PageDamage how);

}  // namespace orvane
