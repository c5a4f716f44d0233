#pragma once
// A helper program's own channel to the program that started it: its standard output, taken
// over so that libraries printing to standard output or error cannot mix into it.

#include <cstdint>
#include <string_view>

#include "model/Result.h"

namespace orvane::platform {

class OutputChannel {
 public:
  // Writes all of bytes; false when they cannot all be written.
  bool WriteAll(std::string_view bytes) const;

  // The descriptor (POSIX) or HANDLE (Windows) written to, for the sandbox.
  intptr_t Handle() const { return handle_; }

 private:
  friend Result<OutputChannel> TakeStandardOutput();
  explicit OutputChannel(intptr_t handle) : handle_(handle) {}
  intptr_t handle_;
};

// Moves standard output to a channel of its own and points standard output and error at
// the null device, which stays open for what still prints. Call once, early.
Result<OutputChannel> TakeStandardOutput();

}  // namespace orvane::platform
