#pragma once
// Starting programs on this machine, for the System Info button.

#include "help/SysInfo.h"

namespace orvane {

class SystemLauncher : public ProgramLauncher {
 public:
  bool FileExists(const std::string& path) override;
  // Starts the program detached (it outlives this one and is never waited for), with no
  // arguments and no shell in between.
  bool StartDetached(const std::string& path) override;
};

}  // namespace orvane
