#pragma once
// Reading the tables of a Jet file at a path, or of its bytes, with no library (JetFile
// does the reading). Runs only inside orvane-reader.

#include <optional>
#include <string>
#include <vector>

#include "jet/JetFile.h"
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

// Reads as ReadJetTables does, handing each table and row to sink as it is read instead of
// holding them. Gives the Error that ends the reading, or ok when the file was read
// to its end or the sink stopped it; rows handed over before an Error stay handed over.
Status ReadJetTables(const std::string& path, TableSink& sink);

// Reads as ReadJetTables does from the bytes of a whole file, touching no file: for a
// reader that has read its file and may open nothing more.
Status ReadJetBytes(std::string bytes, TableSink& sink);
Result<Tables> ReadJetBytes(std::string bytes);

// The bytes of the regular file at path, read whole; nullopt when it cannot be opened or
// is no regular file. A file that shrinks meanwhile reads as cut short.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Every user table of the file whose bytes are given (not the MSys... tables Access keeps
// for itself), in the catalog's order, each read whole to count its rows.
Result<std::vector<TableSummary>> ListJetTables(std::string bytes);

// Every row of the user or system table `table` (matched without regard to case) of the
// file whose bytes are given, every column, in stored order. Values of the types beyond
// those ReadJetTables reads, and Money, DateTime and BigInt, come as texts of the forms
// jet::ExactText documents. An Error names a table the file does not hold.
Status DumpJetTable(std::string bytes, const std::string& table, TableSink& sink);

// The layouts of the board tables of the file at path (those it holds, in the order
// ReadJetTables reads them). For making fuzz inputs.
Result<std::vector<BoardTableLayout>> ReadBoardTableLayouts(const std::string& path);

}  // namespace orvane
