#pragma once
// Files read and written whole by the programs themselves (not board files, which their
// reader checks). Only a plain file of a sane size is read, so that a device, a pipe or a
// folder named by mistake gives a clear error instead of a read that never ends or fills
// memory; a write fails with its reason when any byte of it does not reach the file.

#include <cstdint>
#include <optional>
#include <string>

#include "model/Result.h"

namespace orvane {

// The limit of a text file read whole: far above any real table or list.
inline constexpr uint64_t kMaxInputFileBytes = 256ull << 20;

// The bytes of the plain file at path, at most maxBytes of them. A folder, a device, a
// pipe or a socket is refused before anything is read, and so is a larger file; the
// message names the file and why.
Result<std::string> ReadPlainFile(const std::string& path, uint64_t maxBytes = kMaxInputFileBytes);

// Writes text as the whole of the file at path; the reason when it cannot ("No space left
// on device").
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace orvane
