#pragma once
// A stand-in for a full disk: Linux's /dev/full, to which every write fails with "No space
// left on device". A Windows program under wine reaches it too, on wine's drive Z: (Linux's
// root); a test that needs it skips where it is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane::test {

#ifdef _WIN32
inline const std::string kFullDevice = "Z:\\dev\\full";
#else
inline const std::string kFullDevice = "/dev/full";
#endif

// Whether the full device is there to write to (std::filesystem does not see a Linux device
// under wine).
inline bool FullDeviceThere() {
  return std::ofstream(kFullDevice, std::ios::binary).is_open();
}

}  // namespace orvane::test

#define ORVANE_SKIP_WITHOUT_FULL_DEVICE() \
  if (!::orvane::test::FullDeviceThere()) \
  GTEST_SKIP() << "no full device " << ::orvane::test::kFullDevice

// A test whose program names its files itself makes those names symbolic links to the full
// device. A Windows program makes none under wine (its CreateSymbolicLinkW only says it did),
// so there such a test skips.
#ifdef _WIN32
#define ORVANE_SKIP_WITHOUT_FULL_DISK_LINKS() \
  GTEST_SKIP() << "links files to the full device: wine makes no symbolic links"
#else
#define ORVANE_SKIP_WITHOUT_FULL_DISK_LINKS() ORVANE_SKIP_WITHOUT_FULL_DEVICE()
#endif
