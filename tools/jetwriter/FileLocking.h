#pragma once
// How a written file is locked, as Access locks one; a file our writer makes is open to all
// unless asked.

#include <cstdint>
#include <string>

namespace orvane {

struct FileLocking {
  uint32_t databaseKey = 0;       // not 0: every page after the first RC4-encoded with it
  std::u16string password;        // a Jet 4 database password
  bool officeEncryption = false;  // marked as a file of Access 2010's Office encryption
};

}  // namespace orvane
