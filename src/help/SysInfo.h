#pragma once
// Finding and starting the operating system's system information tool for the About box.

#include <cstdint>
#include <functional>
#include <string>

#include "help/Registry.h"

namespace orvane {

// The one message for every way the tool cannot be started.
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// What StartSysInfo needs of the operating system besides the registry.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;

  // True when path names an existing file.
  virtual bool FileExists(const std::string& path) = 0;

  // Starts the program at path without arguments and without a shell, does not wait for
  // it; false when it could not be started.
  virtual bool StartDetached(const std::string& path) = 0;
};

// Reads the value subKeyRef of key keyName under keyRoot. Returns false, with keyVal
// emptied, when the key or the value cannot be read. Otherwise returns true: a string
// value is put into keyVal without its terminating NUL, a 32-bit number as its decimal
// text, and a value of any other type leaves keyVal as it was.
bool GetKeyValue(Registry& registry, std::int32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Starts the system information tool: the program the registry names under
// "Shared Tools\MSINFO" (not checked), else MSINFO32.EXE in the folder named under
// "Shared Tools Location" if that file exists. Every failure, a failure to start
// included, ends in one call of showMessage with kSysInfoUnavailable.
void StartSysInfo(Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string&)>& showMessage);

}  // namespace orvane
