// The real registry through advapi32, for Windows builds. Key and value names go to the
// system as UTF-16 and text values come back from it as UTF-8, so that a folder outside
// the ANSI code page is named whole.

#ifdef _WIN32

#include <windows.h>

#include <cstring>
#include <vector>

#include "help/Registry.h"
#include "platform/WindowsText.h"

namespace orvane {
namespace {

using platform::Utf8;
using platform::Wide;

class WindowsRegistry : public Registry {
 public:
  bool OpenKey(std::int32_t root, const std::string& keyName, Key& key) override {
    HKEY opened = nullptr;
    const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
    if (RegOpenKeyExW(rootKey, Wide(keyName).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
      return false;
    key = reinterpret_cast<Key>(opened);
    return true;
  }

  // A text value is read as UTF-16 and handed on as UTF-8 with its terminating NUL; a
  // number as it is.
  bool QueryValue(Key key, const std::string& valueName, std::uint32_t& type, char* data,
                  std::uint32_t& size) override {
    std::vector<wchar_t> wide(size / sizeof(wchar_t) * 2 + 2);
    DWORD valueType = 0;
    DWORD valueSize = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
    if (RegQueryValueExW(reinterpret_cast<HKEY>(key), Wide(valueName).c_str(), nullptr, &valueType,
                         reinterpret_cast<LPBYTE>(wide.data()), &valueSize) != ERROR_SUCCESS)
      return false;
    type = valueType;
    if (valueType != REG_SZ) {
      if (valueSize > size) return false;
      std::memcpy(data, wide.data(), valueSize);
      size = valueSize;
      return true;
    }
    size_t chars = valueSize / sizeof(wchar_t);
    while (chars > 0 && wide[chars - 1] == L'\0') --chars;
    const std::string text = Utf8(std::wstring_view(wide.data(), chars));
    if (text.size() + 1 > size) return false;
    std::memcpy(data, text.c_str(), text.size() + 1);
    size = static_cast<std::uint32_t>(text.size() + 1);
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
