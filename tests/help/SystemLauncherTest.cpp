// Starting the system information tool for real: found on a PATH of our own, started
// detached through this machine's process functions.

#include "qt/SystemLauncher.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <fstream>

#include "help/LinuxRegistry.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// An executable script at dir/name that leaves the file marker behind when it runs.
std::string MarkerScript(const fs::path& dir, const std::string& name, const fs::path& marker) {
  const fs::path script = dir / name;
  std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  return script.string();
}

TEST(SystemLauncher, TellsFilesFromFoldersAndMissingOnes) {
  test::TempDir dir;
  const std::string file = MarkerScript(dir.path(), "tool", dir.path() / "unused");
  SystemLauncher launcher;
  EXPECT_TRUE(launcher.FileExists(file));
  EXPECT_FALSE(launcher.FileExists(dir.path().string()));
  EXPECT_FALSE(launcher.FileExists((dir.path() / "missing").string()));
}

TEST(SystemLauncher, CannotStartWhatIsNoProgram) {
  test::TempDir dir;
  SystemLauncher launcher;
  EXPECT_FALSE(launcher.StartDetached(""));
  EXPECT_FALSE(launcher.StartDetached((dir.path() / "missing").string()));
  // A command line is not a program: no shell splits it.
  EXPECT_FALSE(launcher.StartDetached("/bin/sh -c true"));
}

TEST(SystemLauncher, StartsTheToolFoundOnThePathWithoutWaiting) {
  test::TempDir dir;
  const fs::path marker = dir.path() / "started";
  MarkerScript(dir.path(), "hardinfo", marker);
  LinuxRegistry registry(FindSysInfoProgram(dir.path().string()));
  SystemLauncher launcher;
  std::vector<std::string> messages;
  StartSysInfo(registry, launcher, [&](const std::string& text) { messages.push_back(text); });
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(marker); }, 10000));
}

}  // namespace
}  // namespace orvane
