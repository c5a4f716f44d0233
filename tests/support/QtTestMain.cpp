// The test main of test programs that use Qt widgets: one QApplication for all tests,
// on the offscreen platform unless another is asked for, and a watchdog that fails a test
// which leaves a modal window open for seconds.

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <QApplication>
#include <QTemporaryDir>

#include <string>

#include "qt/FontFolder.h"
#include "support/ModalWatchdog.h"

namespace {

#ifdef _WIN32
// Windows keeps the settings in the registry, which every test program under the same user
// shares: for this process a key of its own stands in for HKEY_CURRENT_USER, and is
// deleted at the end.
class OwnRegistry {
 public:
  OwnRegistry() : name_(L"Software\\Orvane tests\\" + std::to_wstring(GetCurrentProcessId())) {
    RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());  // a key an ended run left
    if (RegCreateKeyExW(HKEY_CURRENT_USER, name_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key_, nullptr) == ERROR_SUCCESS)
      RegOverridePredefKey(HKEY_CURRENT_USER, key_);
  }
  ~OwnRegistry() {
    if (key_ == nullptr) return;
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(key_);
    RegDeleteTreeW(HKEY_CURRENT_USER, name_.c_str());
  }
  OwnRegistry(const OwnRegistry&) = delete;
  OwnRegistry& operator=(const OwnRegistry&) = delete;

 private:
  std::wstring name_;
  HKEY key_ = nullptr;
};
#endif

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps the file dialog's history and last folder in the user's settings, where a
  // folder another run left could be gone or one that blocks reading: each test program
  // starts from settings of its own.
  QTemporaryDir settings;
  if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
#ifdef _WIN32
  const OwnRegistry registry;
#endif
  orvane::UseFontsBesideProgram();
  QApplication app(argc, argv);
  orvane::UseOffscreenFontAsOnLinux();
  ::testing::InitGoogleTest(&argc, argv);
  orvane::test::ModalWatchdog watchdog(5000);
  return RUN_ALL_TESTS();
}
