#pragma once
// Reading one regular file, for the checks of a board file and for a reader that reads its
// file whole before it may open nothing more.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/Result.h"

namespace orvane::platform {

class ReadOnlyFile {
 public:
  // Opens the file at path for reading, never waiting (a FIFO in its place does not block
  // the open). An Error says "the file cannot be opened: " and the system's words, or
  // "the file is not a regular file".
  static Result<ReadOnlyFile> Open(const std::string& path);

  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ~ReadOnlyFile();

  // Its size when it was opened.
  uint64_t Size() const { return size_; }

  // Up to n bytes from offset; fewer where the file ends sooner. An Error says "the file
  // cannot be read: " and the system's words.
  Result<std::string> ReadAt(uint64_t offset, size_t n) const;

  // The first size bytes (its size when opened, or what it holds now if less: a file cut
  // short meanwhile reads as cut short).
  Result<std::string> ReadWhole() const { return ReadAt(0, static_cast<size_t>(size_)); }

 private:
  ReadOnlyFile(intptr_t handle, uint64_t size) : handle_(handle), size_(size) {}
  intptr_t handle_ = -1;  // a descriptor (POSIX) or a HANDLE (Windows)
  uint64_t size_ = 0;
};

// The size of the file at path, or the Error of ReadOnlyFile::Open.
Result<uint64_t> FileSize(const std::string& path);

}  // namespace orvane::platform
