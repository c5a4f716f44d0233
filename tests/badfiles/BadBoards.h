#pragma once
// Damaged and wrong board files, each with the cause its load must name: made from files
// of our Jet writer by leaving things out, truncating and changing bytes. The bad-file
// tests load every one; the fuzz targets start from them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Table.h"
#include "reader/BoardFileReader.h"

namespace orvane::test {

struct BadBoard {
  std::string name;     // what is wrong with the file, also its file name
  std::string bytes;    // the file
  std::string says;     // a part of the error message that its load ends with
  ReaderLimits limits;  // the reader's limits for it; 0 for the usual ones
};

// Tables that our writer stores as they are but that are no board.
struct BadTables {
  std::string name;
  Tables tables;
  std::string says;
};
std::vector<BadTables> BadBoardTables();

// The bytes of a board file our writer makes of tables.
std::string BoardBytes(const Tables& tables);

// The small board with enough nails that they fill several data pages, so that cutting
// the file short loses rows.
Tables ManyNailBoard();

// The many-nail board with outline points and pins enough that each of its tables fills
// several data pages, so that rows can be moved between pages.
Tables ManyRowBoard();

// The small board with the nails' Type a memo, the first nail's held on a long-value page.
std::string MemoBoard();

// Every bad file, in the order of the table of bad files.
std::vector<BadBoard> BadBoards();

// Files of the small board with leftovers in what a board does not need (the catalog's
// property lists looping, which once hung the reader): each loads the small board.
std::vector<BadBoard> HarmlessOddities();

}  // namespace orvane::test
