#pragma once
// Reading the board tables of a Jet file with libmdb. Runs only inside orvane-reader.

#include <string>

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

}  // namespace orvane
