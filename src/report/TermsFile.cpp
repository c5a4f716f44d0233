#include "report/TermsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Flags and kinds some platforms lack; there a file simply never is one of them.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef S_ISSOCK
#define S_ISSOCK(mode) false
#endif

namespace orvane {

namespace {

Error CannotRead(const std::string& path, const std::string& why) {
  return Error{"Cannot read the file " + path + ": " + why + "."};
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe, not a plain file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a plain file";
  if (S_ISSOCK(mode)) return "it is a socket, not a plain file";
  return "it is not a plain file";
}

// Text has no NUL byte and few control characters besides tabs, line and page breaks.
bool LooksBinary(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return true;
  const size_t controls = static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7F;
  }));
  return controls * 20 > bytes.size();
}

// Closes the descriptor on every way out.
struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

Result<std::string> ReadTermsFile(const std::string& path, uint64_t limit) {
  // Without blocking, so that opening a pipe nobody writes to returns at once.
  const FileCloser file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) return CannotRead(path, std::strerror(errno));
  struct stat st {};
  if (fstat(file.fd, &st) != 0) return CannotRead(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return CannotRead(path, KindOf(st.st_mode));
  if (static_cast<uint64_t>(st.st_size) > limit)
    return CannotRead(path, "it is larger than " + std::to_string(limit >> 20) + " MB");
  std::string bytes;
  char buffer[1 << 16];
  while (true) {
    const ssize_t got = read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return CannotRead(path, std::strerror(errno));
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    // A file that grows while it is read is held to the limit too.
    if (bytes.size() > limit)
      return CannotRead(path, "it is larger than " + std::to_string(limit >> 20) + " MB");
  }
  if (LooksBinary(bytes)) return CannotRead(path, "it holds binary data, not text");
  return bytes;
}

}  // namespace orvane
