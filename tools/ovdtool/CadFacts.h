#pragma once
// What ovdtool says of a CAD file beyond its board: its format, the unit its coordinates
// are in, and for IPC-D-356 files the potential access.

#include <string>

#include "JsonWriter.h"

namespace orvane::ovdtool {

// Writes "format", "unit" and, where the file gives it, "potentialAccess" into the open
// object of j, when the file at path is a CAD file that reads; nothing otherwise.
void WriteCadFacts(JsonWriter& j, const std::string& path);

// The report's line of the potential access, for a CAD file that gives it; "" otherwise.
std::string PotentialAccessLine(const std::string& path);

}  // namespace orvane::ovdtool
