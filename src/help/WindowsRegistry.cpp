// The real registry through advapi32, for Windows builds.

#ifdef _WIN32

#include <windows.h>

#include "help/Registry.h"

namespace orvane {
namespace {

class WindowsRegistry : public Registry {
 public:
  bool OpenKey(std::int32_t root, const std::string& keyName, Key& key) override {
    HKEY opened = nullptr;
    const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
    if (RegOpenKeyExA(rootKey, keyName.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
      return false;
    }
    key = reinterpret_cast<Key>(opened);
    return true;
  }

  bool QueryValue(Key key, const std::string& valueName, std::uint32_t& type, char* data,
                  std::uint32_t& size) override {
    DWORD valueType = 0;
    DWORD valueSize = size;
    if (RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.c_str(), nullptr, &valueType,
                         reinterpret_cast<LPBYTE>(data), &valueSize) != ERROR_SUCCESS) {
      return false;
    }
    type = valueType;
    size = valueSize;
    return true;
  }

  void CloseKey(Key key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

}  // namespace

std::unique_ptr<Registry> SystemRegistry() {
  return std::make_unique<WindowsRegistry>();
}

}  // namespace orvane

#endif  // _WIN32
