#pragma once
// The file-existence test of the window's file commands.

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Paths.h"

namespace orvane {

// True when path names an existing file (not a folder); false for the empty text.
inline bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(platform::PathOf(path), error);
}

}  // namespace orvane
