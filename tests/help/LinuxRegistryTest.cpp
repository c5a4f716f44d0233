// The Linux answers to the registry: a system information program found on the PATH.

#include "help/LinuxRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakeRegistry.h"
#include "help/SysInfo.h"
#include "support/BoardFiles.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

const std::string kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

// Makes a file in dir, executable or not; returns its path.
std::string MakeFile(const fs::path& dir, const std::string& name, bool executable) {
  fs::create_directories(dir);
  const fs::path file = dir / name;
  std::ofstream(file) << "#!/bin/sh\n";
  fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
  return file.string();
}

TEST(FindSysInfoProgram, TakesTheFirstKnownToolThatCanRun) {
  test::TempDir dir;
  const fs::path a = dir.path() / "a", b = dir.path() / "b";
  MakeFile(a, "hardinfo", false);  // not executable: passed over
  const std::string monitor = MakeFile(a, "gnome-system-monitor", true);
  const std::string kinfo = MakeFile(b, "kinfocenter", true);
  fs::create_directories(b / "hardinfo2");  // a folder of that name is no program

  const std::string pathList = ":" + a.string() + "::" + b.string() + ":";
  EXPECT_EQ(FindSysInfoProgram(pathList), kinfo);  // kinfocenter is preferred to the monitor
  EXPECT_EQ(FindSysInfoProgram(a.string()), monitor);
  EXPECT_EQ(FindSysInfoProgram(""), std::nullopt);
  EXPECT_EQ(FindSysInfoProgram((dir.path() / "none").string()), std::nullopt);
}

TEST(FindSysInfoProgram, NeverLooksInTheCurrentFolderForAnEmptyEntry) {
  test::TempDir dir;
  MakeFile(dir.path(), "hardinfo", true);
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  const auto found = FindSysInfoProgram("::");
  fs::current_path(before);
  EXPECT_EQ(found, std::nullopt);
}

TEST(LinuxRegistry, AnswersTheFirstKeyWithTheProgramFound) {
  LinuxRegistry registry(std::string("/usr/bin/hardinfo"));
  std::string keyVal;
  EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, "PATH", keyVal));
  EXPECT_EQ(keyVal, "/usr/bin/hardinfo");
  // Registry names are matched without regard to case.
  EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, "software\\microsoft\\shared tools\\msinfo",
                          "path", keyVal));
  EXPECT_EQ(keyVal, "/usr/bin/hardinfo");
  EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kMsinfoKey, "Other", keyVal));
  EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine,
                           "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", keyVal));
  EXPECT_FALSE(GetKeyValue(registry, 0, kMsinfoKey, "PATH", keyVal));
}

TEST(LinuxRegistry, StartsTheProgramFoundOrHasNone) {
  test::FakeLauncher launcher;
  std::vector<std::string> messages;
  const auto show = [&](const std::string& text) { messages.push_back(text); };

  LinuxRegistry found(std::string("/opt/tools/kinfocenter"));
  StartSysInfo(found, launcher, show);
  EXPECT_EQ(launcher.started, std::vector<std::string>{"/opt/tools/kinfocenter"});
  EXPECT_TRUE(messages.empty());

  LinuxRegistry none(std::nullopt);
  StartSysInfo(none, launcher, show);
  EXPECT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(messages, std::vector<std::string>{kSysInfoUnavailable});
}

}  // namespace
}  // namespace orvane
