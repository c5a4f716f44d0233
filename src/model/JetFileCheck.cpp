/*
 * Judges from a file's size and first bytes whether it can be a Jet or ACE database, and derives
 * its version, page size and page count. CheckJetFile takes the size and the head from one open
 * descriptor and hands both to CheckJetHeader, which does no file access itself. The first check
 * that fails there decides the Error.
 */
#include "model/JetFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvane {

namespace {

// The explicit lengths keep the NUL bytes, at which a plain literal would end.
constexpr std::string_view kMagic("\x00\x01\x00\x00", 4);
constexpr std::string_view kJetName("Standard Jet DB\0", 16);
constexpr std::string_view kAceName("Standard ACE DB\0", 16);
constexpr size_t kVersionOffset = 0x14;
constexpr int kHighestKnownVersion = 6;  // ACE of Access 2019

std::string Bytes(uint64_t n) {
  return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

bool HasSignature(std::string_view head) {
  if (head.size() < kJetHeaderBytes || head.substr(0, 4) != kMagic) return false;
  std::string_view name = head.substr(4, 16);
  return name == kJetName || name == kAceName;
}

}  // namespace

Result<JetFileInfo> CheckJetHeader(std::string_view head, uint64_t fileSize) {
  if (fileSize == 0) return Error{"the file is empty"};
  if (fileSize < kJetHeaderBytes)
    return Error{"the file is too short to be a board file (" + Bytes(fileSize) + ")"};
  // A head cut off by a short read fails here too, before the version byte is indexed.
  if (!HasSignature(head))
    return Error{"the file is not a board file: it does not start like a Jet database"};
  JetFileInfo info;
  // As unsigned char, 0xFF reads as 255 and is refused below; as a signed char it would be -1 and
  // pass.
  info.version = static_cast<unsigned char>(head[kVersionOffset]);
  if (info.version > kHighestKnownVersion)
    return Error{"the file is a Jet database of an unknown version (version byte " +
                 std::to_string(info.version) + ")"};
  info.pageSize = info.version == 0 ? 2048 : 4096;
  if (fileSize < 2 * uint64_t{info.pageSize})
    return Error{"the file is damaged: at " + Bytes(fileSize) +
                 " it is shorter than the two pages every Jet database has"};
  // With 4096-byte pages, 12288 bytes make 3 pages, but 10000 leave 1808 over and are refused.
  if (fileSize % info.pageSize != 0)
    return Error{"the file is damaged: its size of " + Bytes(fileSize) +
                 " is not a whole number of " + std::to_string(info.pageSize) +
                 "-byte pages (it may be cut short)"};
  info.pageCount = fileSize / info.pageSize;
  return info;
}

Result<JetFileInfo> CheckJetFile(const std::string& path) {
  // O_NONBLOCK: a FIFO in place of the file must not block the open.
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return Error{std::string("the file cannot be opened: ") + std::strerror(errno)};
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return Error{"the file is not a regular file"};
  }
  char head[kJetHeaderBytes];
  ssize_t got = pread(fd, head, sizeof head, 0);
  // Saved first, since close may overwrite errno.
  int readError = errno;
  close(fd);
  if (got < 0) return Error{std::string("the file cannot be read: ") + std::strerror(readError)};
  return CheckJetHeader(std::string_view(head, static_cast<size_t>(got)),
                        static_cast<uint64_t>(st.st_size));
}

}  // namespace orvane
