#pragma once
// Reading the text of a work list from a file: a plain file of a sane size holding text,
// or a message that says why it cannot be read.

#include <cstdint>
#include <string>

#include "model/Result.h"

namespace orvane {

// Far beyond any tester's log; what the work list can still resolve at once.
inline constexpr uint64_t kTermsFileLimit = 64ull << 20;

// The whole contents of the file at path. Fails with a message naming the file and the
// reason: it cannot be opened (the system's reason), it is a folder, a pipe, a device or
// anything else but a plain file (never waiting on one), it is larger than limit bytes,
// or it holds binary data (a NUL byte, or many control characters) rather than text.
Result<std::string> ReadTermsFile(const std::string& path, uint64_t limit = kTermsFileLimit);

}  // namespace orvane
