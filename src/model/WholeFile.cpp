#include "model/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvane {

namespace {

std::string SizeText(uint64_t bytes) {
  return bytes % (1 << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                : std::to_string(bytes) + " bytes";
}

// Why a file of this kind is not read, or nothing for a plain file.
const char* KindRefused(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a plain file";
  if (S_ISSOCK(mode)) return "it is a socket, not a plain file";
  return "it is a device, not a plain file";
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Result<std::string> ReadPlainFile(const std::string& path, uint64_t maxBytes) {
  const auto cannot = [&](const std::string& why) {
    return Error{"cannot read " + path + ": " + why};
  };
  // Not blocking, so that opening a pipe with no writer returns at once.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return cannot(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return cannot(std::strerror(errno));
  if (const char* refused = KindRefused(st.st_mode)) return cannot(refused);
  if (static_cast<uint64_t>(st.st_size) > maxBytes)
    return cannot("it is larger than " + SizeText(maxBytes));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cannot(std::strerror(errno));
    if (n == 0) return bytes;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes)  // it grew while being read
      return cannot("it is larger than " + SizeText(maxBytes));
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return std::strerror(errno);
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int writeError = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return std::nullopt;
  const int error = !written && writeError != 0 ? writeError : errno;
  return std::strerror(error != 0 ? error : EIO);
}

}  // namespace orvane
