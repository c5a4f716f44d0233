#include <windows.h>

#include <utility>

#include "platform/Files.h"
#include "platform/WindowsText.h"

namespace orvane::platform {

Result<ReadOnlyFile> ReadOnlyFile::Open(const std::string& path) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return Error{"the file is not a regular file"};
  // Others may go on reading, writing or renaming it, as on Linux.
  HANDLE h = CreateFileW(name.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return Error{"the file cannot be opened: " + SystemErrorText(GetLastError())};
  LARGE_INTEGER size{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileSizeEx(h, &size)) {
    CloseHandle(h);
    return Error{"the file is not a regular file"};
  }
  return ReadOnlyFile(reinterpret_cast<intptr_t>(h), static_cast<uint64_t>(size.QuadPart));
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), size_(other.size_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  std::swap(handle_, other.handle_);
  std::swap(size_, other.size_);
  return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

Result<std::string> ReadOnlyFile::ReadAt(uint64_t offset, size_t n) const {
  std::string bytes(n, '\0');
  size_t done = 0;
  while (done < n) {
    OVERLAPPED at{};
    const uint64_t from = offset + done;
    at.Offset = static_cast<DWORD>(from);
    at.OffsetHigh = static_cast<DWORD>(from >> 32);
    const DWORD want = static_cast<DWORD>(std::min<size_t>(n - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), bytes.data() + done, want, &got, &at)) {
      const DWORD e = GetLastError();
      if (e == ERROR_HANDLE_EOF) break;
      return Error{"the file cannot be read: " + SystemErrorText(e)};
    }
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

Result<uint64_t> FileSize(const std::string& path) {
  Result<ReadOnlyFile> file = ReadOnlyFile::Open(path);
  if (!file) return file.error();
  return file->Size();
}

}  // namespace orvane::platform
