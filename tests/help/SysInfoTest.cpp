// GetKeyValue and StartSysInfo over an in-memory registry and a recording starter.

#include "help/SysInfo.h"

#include <gtest/gtest.h>

#include "FakeRegistry.h"

namespace orvane {
namespace {

using test::FakeLauncher;
using test::FakeRegistry;

const std::string kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kKey = "SOFTWARE\\Orvane\\Test";

struct ValueCase {
  const char* what;
  FakeRegistry::Value stored;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const ValueCase& c) {
  return out << c.what;
}

class GetKeyValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueTest, CutsAndConvertsTheValue) {
  FakeRegistry registry;
  registry.Set(kKey, "Value", GetParam().stored);
  std::string keyVal = "before";
  EXPECT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "Value", keyVal));
  EXPECT_EQ(keyVal, GetParam().expected);
  EXPECT_EQ(registry.closeCount, registry.openCount);
}

INSTANTIATE_TEST_SUITE_P(
    Types, GetKeyValueTest,
    testing::Values(
        ValueCase{"string with its NUL loses only the NUL",
                  {kRegString, std::string("C:\\Tools\\msinfo32.exe\0", 22)},
                  "C:\\Tools\\msinfo32.exe"},
        ValueCase{"string without its NUL keeps its last character",
                  {kRegString, "C:\\Tools\\msinfo32.exe"},
                  "C:\\Tools\\msinfo32.exe"},
        ValueCase{"string of a NUL only is empty", {kRegString, std::string(1, '\0')}, ""},
        ValueCase{"string of no bytes is empty", {kRegString, ""}, ""},
        ValueCase{"NUL inside the size is kept",
                  {kRegString, std::string("ab\0cd", 5)},
                  std::string("ab\0cd", 5)},
        ValueCase{
            "32-bit number as decimal text", {kRegNumber, std::string("\x2a\x01\0\0", 4)}, "298"},
        ValueCase{"largest 32-bit number",
                  {kRegNumber, std::string("\xff\xff\xff\xff", 4)},
                  "4294967295"},
        ValueCase{
            "expandable string leaves the value unchanged", {2, std::string("x\0", 2)}, "before"},
        ValueCase{"binary leaves the value unchanged", {3, "\x01\x02"}, "before"}),
    [](const testing::TestParamInfo<ValueCase>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST(GetKeyValue, AStringOfTheWholeBufferIsKeptWhole) {
  FakeRegistry registry;
  registry.Set(kKey, "Value", {kRegString, std::string(1024, 'a')});
  std::string keyVal;
  ASSERT_TRUE(GetKeyValue(registry, kHkeyLocalMachine, kKey, "Value", keyVal));
  EXPECT_EQ(keyVal, std::string(1024, 'a'));
}

TEST(GetKeyValue, FailuresEmptyTheValueAndCloseWhatWasOpened) {
  FakeRegistry registry;
  registry.SetString(kKey, "Value", "text");
  registry.Set(kKey, "Huge", {kRegString, std::string(1025, 'a')});
  for (const auto& [key, name] : {std::pair{std::string("SOFTWARE\\Missing"), "Value"},
                                  std::pair{kKey, "Missing"}, std::pair{kKey, "Huge"}}) {
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, key, name, keyVal)) << key << name;
    EXPECT_EQ(keyVal, "");
  }
  EXPECT_EQ(registry.openCount, 2);
  EXPECT_EQ(registry.closeCount, 2);
}

TEST(GetKeyValue, OpensUnderTheRootGiven) {
  FakeRegistry registry;
  registry.SetString(kKey, "Value", "text");
  std::string keyVal = "before";
  const std::int32_t currentUser = static_cast<std::int32_t>(0x80000001u);
  EXPECT_FALSE(GetKeyValue(registry, currentUser, kKey, "Value", keyVal));
  EXPECT_EQ(keyVal, "");
}

// StartSysInfo on a registry and starter, with the messages it showed.
struct SysInfoRun {
  FakeRegistry registry;
  FakeLauncher launcher;
  std::vector<std::string> messages;

  void Start() {
    StartSysInfo(registry, launcher, [this](const std::string& text) { messages.push_back(text); });
  }
};

TEST(StartSysInfo, TheFirstValueStartsItsProgramUnchecked) {
  SysInfoRun run;
  run.registry.SetString(kMsinfoKey, "PATH", "C:\\Program Files\\msinfo32.exe");
  run.registry.SetString(kLocationKey, "MSINFO", "C:\\Other");
  run.launcher.existing = {"C:\\Other\\MSINFO32.EXE"};
  run.Start();
  EXPECT_EQ(run.launcher.started, std::vector<std::string>{"C:\\Program Files\\msinfo32.exe"});
  EXPECT_TRUE(run.launcher.checked.empty());
  EXPECT_EQ(run.registry.opened, std::vector<std::string>{kMsinfoKey});
  EXPECT_TRUE(run.messages.empty());
}

TEST(StartSysInfo, OnlyTheSecondValueStartsTheProgramInItsFolderIfItExists) {
  SysInfoRun run;
  run.registry.SetString(kLocationKey, "MSINFO", "C:\\Common\\MSInfo");
  run.launcher.existing = {"C:\\Common\\MSInfo\\MSINFO32.EXE"};
  run.Start();
  EXPECT_EQ(run.registry.opened, (std::vector<std::string>{kMsinfoKey, kLocationKey}));
  EXPECT_EQ(run.launcher.checked, std::vector<std::string>{"C:\\Common\\MSInfo\\MSINFO32.EXE"});
  EXPECT_EQ(run.launcher.started, std::vector<std::string>{"C:\\Common\\MSInfo\\MSINFO32.EXE"});
  EXPECT_TRUE(run.messages.empty());
}

TEST(StartSysInfo, AFirstKeyWithoutItsValueFallsBackToTheSecond) {
  SysInfoRun run;
  run.registry.SetString(kMsinfoKey, "Other", "C:\\x.exe");
  run.registry.SetString(kLocationKey, "MSINFO", "C:\\Common");
  run.launcher.existing = {"C:\\Common\\MSINFO32.EXE"};
  run.Start();
  EXPECT_EQ(run.launcher.started, std::vector<std::string>{"C:\\Common\\MSINFO32.EXE"});
}

// Each way the tool cannot be started: nothing or nothing usable starts, one message.
struct FailureCase {
  const char* what;
  void (*arrange)(SysInfoRun&);
  std::vector<std::string> started;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
  return out << c.what;
}

class StartSysInfoFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartSysInfoFailure, EndsInTheOneMessage) {
  SysInfoRun run;
  GetParam().arrange(run);
  run.Start();
  EXPECT_EQ(run.messages,
            std::vector<std::string>{"System Information Is Unavailable At This Time"});
  EXPECT_EQ(run.launcher.started, GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, StartSysInfoFailure,
    testing::Values(FailureCase{"empty registry", [](SysInfoRun&) {}, {}},
                    FailureCase{"second value whose program is missing",
                                [](SysInfoRun& run) {
                                  run.registry.SetString(kLocationKey, "MSINFO", "C:\\Gone");
                                },
                                {}},
                    FailureCase{"first value of another type leaves an empty path",
                                [](SysInfoRun& run) {
                                  run.registry.Set(kMsinfoKey, "PATH", {3, "\x01"});
                                },
                                {}},
                    FailureCase{"the program does not start",
                                [](SysInfoRun& run) {
                                  run.registry.SetString(kMsinfoKey, "PATH", "C:\\msinfo32.exe");
                                  run.launcher.startSucceeds = false;
                                },
                                {"C:\\msinfo32.exe"}},
                    FailureCase{"starting raises an error",
                                [](SysInfoRun& run) {
                                  run.registry.SetString(kMsinfoKey, "PATH", "C:\\msinfo32.exe");
                                  run.launcher.throws = true;
                                },
                                {}}),
    [](const testing::TestParamInfo<FailureCase>& info) {
      return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace orvane
