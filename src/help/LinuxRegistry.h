#pragma once
// The registry as seen on Linux: no registry exists, so the one key the About box reads
// first, "SOFTWARE\Microsoft\Shared Tools\MSINFO" under HKEY_LOCAL_MACHINE with its value
// "PATH", names an installed system information program when one is on the PATH. Every
// other key is missing.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "help/Registry.h"

namespace orvane {

// The first program of the known system information tools found in the folders of
// pathList (colon-separated, as the PATH variable), as a full path.
std::optional<std::string> FindSysInfoProgram(std::string_view pathList);

class LinuxRegistry : public Registry {
 public:
  // program: the path the MSINFO key answers with; none makes every key missing.
  explicit LinuxRegistry(std::optional<std::string> program) : program_(std::move(program)) {}

  bool OpenKey(std::int32_t root, const std::string& keyName, Key& key) override;
  bool QueryValue(Key key, const std::string& valueName, std::uint32_t& type, char* data,
                  std::uint32_t& size) override;
  void CloseKey(Key) override {}

 private:
  std::optional<std::string> program_;
};

}  // namespace orvane
