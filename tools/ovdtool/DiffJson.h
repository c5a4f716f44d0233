#pragma once
// The comparison of two boards as one JSON object (ovdtool diff --json).

#include <string>

#include "compare/BoardDiff.h"

namespace orvane::ovdtool {

std::string DiffJson(const std::string& oldFile, const std::string& newFile, const BoardDiff& diff);

}  // namespace orvane::ovdtool
