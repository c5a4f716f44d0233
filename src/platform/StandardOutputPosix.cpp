#include "platform/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvane::platform {

bool OutputChannel::WriteAll(std::string_view bytes) const {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

Result<OutputChannel> TakeStandardOutput() {
  const int stream = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (stream < 0 || devNull < 0) return Error{std::strerror(errno)};
  if (dup2(devNull, STDOUT_FILENO) < 0 || dup2(devNull, STDERR_FILENO) < 0)
    return Error{std::strerror(errno)};
  close(devNull);
  // Given a buffer now, the C library's standard output never asks what its descriptor is
  // (which a sandbox may forbid) when something first prints. Standard error has none.
  static char buffer[BUFSIZ];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  return OutputChannel(stream);
}

}  // namespace orvane::platform
