#include "help/SysInfo.h"

#include <array>
#include <cstring>
#include <exception>
#include <optional>

namespace orvane {
namespace {

constexpr std::uint32_t kValueBufferSize = 1024;

// The value's text: the first size characters of the buffer, less a terminating NUL.
// A size of 0 (an empty value) gives the empty text rather than reading before the
// buffer; a size beyond the buffer is cut to it.
std::string CutToSize(const std::array<char, kValueBufferSize>& buffer, std::uint32_t size) {
  if (size > buffer.size()) size = static_cast<std::uint32_t>(buffer.size());
  if (size == 0) return {};
  if (buffer[size - 1] == '\0') return std::string(buffer.data(), size - 1);
  return std::string(buffer.data(), size);
}

std::string NumberText(const std::array<char, kValueBufferSize>& buffer) {
  std::uint32_t number = 0;
  std::memcpy(&number, buffer.data(), sizeof number);  // stored in the machine's byte order
  return std::to_string(number);
}

}  // namespace

bool GetKeyValue(Registry& registry, std::int32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
  Registry::Key key = 0;
  if (!registry.OpenKey(keyRoot, keyName, key)) {
    keyVal.clear();
    return false;
  }
  std::array<char, kValueBufferSize> buffer{};
  std::uint32_t type = 0;
  std::uint32_t size = kValueBufferSize;
  if (!registry.QueryValue(key, subKeyRef, type, buffer.data(), size)) {
    keyVal.clear();
    registry.CloseKey(key);
    return false;
  }
  if (type == kRegString) {
    keyVal = CutToSize(buffer, size);
  } else if (type == kRegNumber) {
    keyVal = NumberText(buffer);
  }
  registry.CloseKey(key);
  return true;
}

namespace {

// The path of the system information tool, or nothing when the registry names none.
std::optional<std::string> FindSysInfoPath(Registry& registry, ProgramLauncher& launcher) {
  std::string path;
  if (GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                  path)) {
    return path;
  }
  std::string folder;
  if (GetKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location",
                  "MSINFO", folder)) {
    const std::string program = folder + "\\MSINFO32.EXE";
    if (launcher.FileExists(program)) return program;
  }
  return std::nullopt;
}

}  // namespace

void StartSysInfo(Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string&)>& showMessage) {
  bool started = false;
  try {
    const std::optional<std::string> path = FindSysInfoPath(registry, launcher);
    // The first key's value is taken unchecked; an empty one (left so by a value of
    // another type) names no program and cannot start.
    started = path && !path->empty() && launcher.StartDetached(*path);
  } catch (const std::exception&) {
    started = false;
  }
  if (!started) showMessage(kSysInfoUnavailable);
}

}  // namespace orvane
