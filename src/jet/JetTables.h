#pragma once
// Reading the board tables of a Jet file with libmdb. Runs only inside orvane-reader.

#include <string>

#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

// Reads the tables layout, pin and Nail (those the file holds) of the Jet file at path.
Result<Tables> ReadJetTables(const std::string& path);

}  // namespace orvane
