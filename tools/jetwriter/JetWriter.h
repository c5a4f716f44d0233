#pragma once
// Writes Jet 4 database files (the .ovd board format) of plain tables.

#include <string>

#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

struct Written {};

// Writes the tables into a new Jet 4 file at path (replacing any file there). Columns of
// type Double, Long, Integer and Text are supported; a Null value is stored as NULL.
Result<Written> WriteJetFile(const std::string& path, const Tables& tables);

}  // namespace orvane
