// The Windows registry layer against the real registry: values written under a key of the
// test's own in HKEY_CURRENT_USER are read back through the About box's GetKeyValue.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "help/Registry.h"
#include "help/SysInfo.h"

namespace orvane {
namespace {

constexpr std::int32_t kHkeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
constexpr const wchar_t* kTestKey = L"Software\\Orvane test registry";

// The test's key, made with the values it reads and removed at its end.
class TestKey {
 public:
  TestKey() {
    RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    nullptr);
  }
  ~TestKey() {
    RegCloseKey(key_);
    RegDeleteKeyW(HKEY_CURRENT_USER, kTestKey);
  }
  void SetText(const wchar_t* name, const std::wstring& value) {
    RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  void SetNumber(const wchar_t* name, DWORD value) {
    RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  }

 private:
  HKEY key_ = nullptr;
};

TEST(WindowsRegistryTest, TextsAndNumbersReadAsTheyAreStored) {
  TestKey key;
  key.SetText(L"PATH", L"C:\\Programme\\Syst\u00e8me\\MSINFO32.EXE");
  key.SetText(L"EMPTY", L"");
  key.SetNumber(L"COUNT", 1234567);
  auto registry = SystemRegistry();
  const std::string name = "Software\\Orvane test registry";
  struct Case {
    const char* value;
    bool found;
    std::string text;
  };
  const Case cases[] = {
      {"PATH", true, "C:\\Programme\\Syst\xc3\xa8me\\MSINFO32.EXE"},  // UTF-8 from UTF-16
      {"EMPTY", true, ""},
      {"COUNT", true, "1234567"},
      {"MISSING", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::string text = "before";
    EXPECT_EQ(GetKeyValue(*registry, kHkeyCurrentUser, name, c.value, text), c.found);
    EXPECT_EQ(text, c.text);
  }
  std::string text;
  EXPECT_FALSE(
      GetKeyValue(*registry, kHkeyCurrentUser, "Software\\No such key here", "PATH", text));
}

}  // namespace
}  // namespace orvane
