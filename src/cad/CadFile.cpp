#include "cad/CadFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "cad/CadText.h"
#include "cad/GenCad.h"
#include "cad/Ipc356.h"

namespace orvane {

std::optional<CadFormat> CadFormatOf(std::string_view head) {
  head = head.substr(0, kCadHeadBytes);
  // A head cut inside a line: the cut line is not judged.
  if (head.size() == kCadHeadBytes) head = head.substr(0, head.find_last_of("\r\n") + 1);
  if (cad::LooksLikeGenCad(head)) return CadFormat::GenCad;
  if (cad::LooksLikeIpc356(head)) return CadFormat::Ipc356;
  return std::nullopt;
}

Result<CadBoard> ReadCadBytes(std::string_view bytes, const std::string& name) {
  const auto format = CadFormatOf(bytes);
  if (!format) return Error{name + ":1:1: not a GenCAD or IPC-D-356 file"};
  try {
    return *format == CadFormat::GenCad ? cad::ReadGenCad(bytes) : cad::ReadIpc356(bytes);
  } catch (const cad::CadFault& fault) {
    return Error{name + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) +
                 ": " + fault.what};
  }
}

namespace {

// The file's first `most` bytes, read in pieces until its end.
std::optional<std::string> FileBytes(const std::string& path, size_t most) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  size_t size = 0;
  std::streamoff length = -1;  // a whole file's, to read it at once; none for a pipe
  if (most == SIZE_MAX && in.seekg(0, std::ios::end)) length = in.tellg();
  in.clear();
  if (length > 0 && in.seekg(0)) {
    bytes.resize(static_cast<size_t>(length));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    size = static_cast<size_t>(in.gcount());
    if (size == bytes.size() && in.peek() == std::char_traits<char>::eof()) return bytes;
    in.clear();
  }
  while (in && size < most) {
    bytes.resize(std::min(most, std::max<size_t>(64 * 1024, 2 * size)));
    in.read(bytes.data() + size, static_cast<std::streamsize>(bytes.size() - size));
    size += static_cast<size_t>(in.gcount());
  }
  if (in.bad()) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::optional<CadFormat> CadFormatOfFile(const std::string& path) {
  auto head = FileBytes(path, kCadHeadBytes);
  return head ? CadFormatOf(*head) : std::nullopt;
}

Result<CadBoard> ReadCadFile(const std::string& path) {
  auto bytes = FileBytes(path, SIZE_MAX);
  if (!bytes) return Error{path + ": the file cannot be read: " + std::strerror(errno)};
  return ReadCadBytes(*bytes, path);
}

}  // namespace orvane
