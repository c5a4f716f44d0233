#pragma once
// A small view of the system registry: open a key, read a value with its type, close the
// key. The About box finds the system information tool through it. On Windows it reads
// the real registry; elsewhere SystemRegistry() answers from what is installed.

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

// The root key HKEY_LOCAL_MACHINE, as the 32-bit value the registry functions take.
inline constexpr std::int32_t kHkeyLocalMachine = static_cast<std::int32_t>(0x80000002u);

// Value types as the registry reports them.
inline constexpr std::uint32_t kRegString = 1;  // REG_SZ
inline constexpr std::uint32_t kRegNumber = 4;  // REG_DWORD

class Registry {
 public:
  using Key = std::uintptr_t;

  virtual ~Registry() = default;

  // Opens keyName under root for reading. On success stores the open key in key and
  // returns true; the caller closes it with CloseKey.
  virtual bool OpenKey(std::int32_t root, const std::string& keyName, Key& key) = 0;

  // Reads the value valueName of an open key into data, which holds size bytes. On
  // success sets type to the value's type and size to the number of bytes the value
  // takes, and returns true. A value larger than the buffer is a failure.
  virtual bool QueryValue(Key key, const std::string& valueName, std::uint32_t& type, char* data,
                          std::uint32_t& size) = 0;

  // Closes a key opened by OpenKey.
  virtual void CloseKey(Key key) = 0;
};

// The registry of the machine the program runs on.
std::unique_ptr<Registry> SystemRegistry();

}  // namespace orvane
