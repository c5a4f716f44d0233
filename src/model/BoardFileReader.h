#pragma once
// Reading the tables of a board file through the board reader process, so that a damaged
// file can crash or hang only that process, never the viewer.

#include <functional>
#include <string>

#include "model/Result.h"
#include "model/Table.h"

namespace orvane {

struct ReaderOptions {
  std::string readerPath;                // the orvane-reader executable
  std::function<void()> keepResponsive;  // called now and then while waiting
};

// Reads the tables layout, pin and Nail (those of them the file holds) of the board file
// at path. Any failure of the file or of the reader process is an Error in plain words.
Result<Tables> ReadBoardFile(const std::string& path, const ReaderOptions& options);

// The orvane-reader beside the running executable.
std::string DefaultReaderPath();

}  // namespace orvane
