#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvane::ovdtool {

namespace {

int firstError = 0;  // errno of the first write to standard output that failed

void Remember(int error) {
  if (firstError == 0) firstError = error != 0 ? error : EIO;
}

}  // namespace

void Print(std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) Remember(errno);
}

bool OutputWritten(const char* subcommand) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) Remember(errno);
  if (firstError == 0) return true;
  std::fprintf(stderr, "ovdtool %s: cannot write the output: %s\n", subcommand,
               std::strerror(firstError));
  return false;
}

}  // namespace orvane::ovdtool
