#include "help/LinuxRegistry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/ChildProcess.h"

namespace orvane {
namespace {

constexpr Registry::Key kMsinfoKey = 1;

// Tried in this order; each shows the machine's hardware and system details.
constexpr std::array<const char*, 5> kSysInfoPrograms = {
    "hardinfo", "hardinfo2", "kinfocenter", "gnome-system-monitor", "mate-system-monitor"};

// Registry names match without regard to case.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool IsExecutableFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && platform::IsExecutableFile(file.string());
}

}  // namespace

std::optional<std::string> FindSysInfoProgram(std::string_view pathList) {
  for (const char* program : kSysInfoPrograms) {
    std::string_view rest = pathList;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view folder = rest.substr(0, colon);
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
      // An empty entry would mean the current folder: never start a program from there.
      if (folder.empty()) continue;
      const std::filesystem::path file = std::filesystem::path(folder) / program;
      if (IsExecutableFile(file)) return file.string();
    }
  }
  return std::nullopt;
}

bool LinuxRegistry::OpenKey(std::int32_t root, const std::string& keyName, Key& key) {
  if (!program_ || root != kHkeyLocalMachine ||
      !SameName(keyName, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO")) {
    return false;
  }
  key = kMsinfoKey;
  return true;
}

bool LinuxRegistry::QueryValue(Key key, const std::string& valueName, std::uint32_t& type,
                               char* data, std::uint32_t& size) {
  if (key != kMsinfoKey || !program_ || !SameName(valueName, "PATH")) return false;
  const std::size_t needed = program_->size() + 1;  // a string value keeps its NUL
  if (needed > size) return false;
  std::memcpy(data, program_->c_str(), needed);
  type = kRegString;
  size = static_cast<std::uint32_t>(needed);
  return true;
}

std::unique_ptr<Registry> SystemRegistry() {
  const char* pathList = std::getenv("PATH");
  return std::make_unique<LinuxRegistry>(FindSysInfoProgram(pathList ? pathList : ""));
}

}  // namespace orvane
