#pragma once
// Reading a whole input file that a program reads itself (not a board file, which its
// reader checks): only a plain file of a sane size, so that a device, a pipe or a folder
// named by mistake gives a clear error instead of a read that never ends or fills memory.

#include <cstdint>
#include <string>

#include "model/Result.h"

namespace orvane {

// The limit of a text file read whole: far above any real table or list.
inline constexpr uint64_t kMaxInputFileBytes = 256ull << 20;

// The bytes of the plain file at path, at most maxBytes of them. A folder, a device, a
// pipe or a socket is refused before anything is read, and so is a larger file; the
// message names the file and why.
Result<std::string> ReadPlainFile(const std::string& path, uint64_t maxBytes = kMaxInputFileBytes);

}  // namespace orvane
