#include "model/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace orvane {

namespace {

// The file named by the UTF-8 text path (as platform::PathOf, which this layer may not
// include): on Windows a plain std::string would be read in the ANSI code page, which
// loses names outside it.
std::filesystem::path FilePath(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string SizeText(uint64_t bytes) {
  return bytes % (1 << 20) == 0 ? std::to_string(bytes >> 20) + " MB"
                                : std::to_string(bytes) + " bytes";
}

// Why a file of this kind is not read, or nothing for a plain file.
const char* KindRefused(const std::filesystem::file_status& status) {
  namespace fs = std::filesystem;
  if (fs::is_regular_file(status)) return nullptr;
  if (fs::is_directory(status)) return "it is a folder, not a file";
  if (fs::is_fifo(status)) return "it is a pipe, not a plain file";
  if (fs::is_socket(status)) return "it is a socket, not a plain file";
  return "it is a device, not a plain file";
}

}  // namespace

Result<std::string> ReadPlainFile(const std::string& path, uint64_t maxBytes) {
  const auto cannot = [&](const std::string& why) {
    return Error{"cannot read " + path + ": " + why};
  };
  // The kind is known before the file is opened, so that a pipe with no writer is never
  // waited on.
  const std::filesystem::path file = FilePath(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) return cannot(error.message());
  if (const char* refused = KindRefused(status)) return cannot(refused);
  const uint64_t size = std::filesystem::file_size(file, error);
  if (error) return cannot(error.message());
  if (size > maxBytes) return cannot("it is larger than " + SizeText(maxBytes));
  std::ifstream in(file, std::ios::binary);
  if (!in) return cannot(std::strerror(errno));
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    if (bytes.size() + static_cast<size_t>(in.gcount()) > maxBytes)  // it grew while read
      return cannot("it is larger than " + SizeText(maxBytes));
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return cannot(std::strerror(errno));
  return bytes;
}

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& text) {
  errno = 0;
  std::ofstream out(FilePath(path), std::ios::binary | std::ios::trunc);
  if (!out) return std::strerror(errno != 0 ? errno : EIO);
  // The stream keeps the system's reason of a failed write in errno, through its close.
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out.fail()) return std::nullopt;
  return std::strerror(errno != 0 ? errno : EIO);
}

}  // namespace orvane
