#pragma once
// File names as the programs hold them, UTF-8 texts, to and from the system's own form:
// on Windows UTF-16, which std::filesystem::path takes from a UTF-8 text only when told
// that it is one (a plain std::string would be read in the ANSI code page).

#include <cstdio>
#include <filesystem>
#include <string>

namespace orvane::platform {

// The path named by the UTF-8 text name.
inline std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The UTF-8 text of path, for messages and for passing on.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// std::fopen of the file named by the UTF-8 text name.
inline std::FILE* OpenStdioFile(const std::string& name, const char* mode) {
#ifdef _WIN32
  return _wfopen(PathOf(name).c_str(), PathOf(mode).c_str());
#else
  return std::fopen(name.c_str(), mode);
#endif
}

}  // namespace orvane::platform
