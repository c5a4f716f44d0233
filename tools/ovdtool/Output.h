#pragma once
// What the subcommands write, checked to the last byte: a full disk or a closed pipe is a
// failure with its reason, never a success.

#include <string_view>

#include "model/WholeFile.h"

namespace orvane::ovdtool {

// Writes text to standard output, remembering why the first write that failed did.
void Print(std::string_view text);

// Flushes standard output. false, after saying why on standard error ("ovdtool info:
// cannot write the output: No space left on device"), when any of it was not written.
bool OutputWritten(const char* subcommand);

}  // namespace orvane::ovdtool
