// The platform layer's child process, on each system its own way: started without a shell,
// its output read through the pipe, its limits held, and its end told apart.

#include "platform/ChildProcess.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace orvane::platform {
namespace {

using namespace std::chrono_literals;

struct ChildRun {
  ChildEnd end;
  std::string out;
};

// Runs the helper with arguments under limits to its end, at most 20 s, collecting its output.
ChildRun RunHelper(const std::vector<std::string>& arguments, ChildLimits limits = {},
                   std::vector<std::string> environment = CurrentEnvironment()) {
  ChildLaunch launch{ORVANE_CHILD_HELPER, arguments, std::move(environment), limits};
  auto child = ChildProcess::Start(launch);
  ChildRun run;
  if (!child) {
    ADD_FAILURE() << child.error().message;
    return run;
  }
  std::vector<char> buffer(kChildPipeBytes);
  const auto until = std::chrono::steady_clock::now() + 20s;
  size_t got = 0;
  for (ChildProcess::Output o;
       (o = (*child)->Read(buffer, 50ms, got)) != ChildProcess::Output::Closed;) {
    if (o == ChildProcess::Output::Data) run.out.append(buffer.data(), got);
    if (std::chrono::steady_clock::now() > until) break;
  }
  while (!(*child)->AwaitEnd(50ms))
    if (std::chrono::steady_clock::now() > until) (*child)->Stop();
  run.end = (*child)->End();
  return run;
}

TEST(ChildProcessTest, ItsOutputArrivesWholeAndItsExitStatusWithIt) {
  const ChildRun big = RunHelper({"write", "3000000"});  // more than the pipe holds at once
  EXPECT_EQ(big.end.how, ChildEnd::How::Exited);
  EXPECT_EQ(big.end.code, 0);
  ASSERT_EQ(big.out.size(), 3000000u);
  EXPECT_EQ(big.out.substr(0, 12), "012345678901");
  const ChildRun three = RunHelper({"exit", "3"});
  EXPECT_EQ(three.end.how, ChildEnd::How::Exited);
  EXPECT_EQ(three.end.code, 3);
  EXPECT_TRUE(three.out.empty());
}

// No shell: arguments arrive as they were given, blanks, quotes and backslashes too.
TEST(ChildProcessTest, ArgumentsArriveAsGiven) {
  const std::vector<std::string> words{"plain",
                                       "two words",
                                       "a \"quoted\" one",
                                       "back\\slash\\",
                                       "",
                                       "C:\\Boards\\Pr\xc3\xbc"
                                       "fung.ovd"};
  std::vector<std::string> arguments{"args"};
  arguments.insert(arguments.end(), words.begin(), words.end());
  const ChildRun run = RunHelper(arguments);
  std::string expected;
  for (const std::string& w : words) expected += w + "\n";
  EXPECT_EQ(run.out, expected);
}

TEST(ChildProcessTest, ItGetsTheEnvironmentItIsGiven) {
  std::vector<std::string> environment = CurrentEnvironment();
  environment.push_back("ORVANE_CHILD_TEST=given");
  EXPECT_EQ(RunHelper({"env", "ORVANE_CHILD_TEST"}, {}, environment).out, "given");
  EXPECT_EQ(RunHelper({"env", "ORVANE_CHILD_TEST"}).out, "unset");
}

// True in a Windows program that wine runs: its ntdll says so.
bool UnderWine() {
#ifdef _WIN32
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

TEST(ChildProcessTest, ItIsStoppedAtItsProcessorTime) {
  // There the reader's wall clock stops it instead.
  if (UnderWine()) GTEST_SKIP() << "wine keeps neither a job's limits nor other processes' times";
  const ChildRun run = RunHelper({"spin"}, ChildLimits{0, 1});
  EXPECT_EQ(run.end.how, ChildEnd::How::ProcessorTime);
  EXPECT_GE(run.end.cpuSeconds, 0.9);
}

TEST(ChildProcessTest, ACrashIsToldFromAnExit) {
  // A sanitizer build's helper crashes as the others do, rather than reporting and exiting.
  // (The options of the test's own run are replaced: the first of a name is the one read.)
  std::vector<std::string> environment = CurrentEnvironment();
  std::erase_if(environment, [](const std::string& e) {
    return e.starts_with("ASAN_OPTIONS=") || e.starts_with("UBSAN_OPTIONS=");
  });
  environment.push_back("ASAN_OPTIONS=handle_segv=0:abort_on_error=1");
  environment.push_back("UBSAN_OPTIONS=abort_on_error=1");
  const ChildRun run = RunHelper({"crash"}, {}, environment);
  EXPECT_EQ(run.end.how, ChildEnd::How::Crashed);
  EXPECT_FALSE(run.end.crash.empty());
}

TEST(ChildProcessTest, AProgramThatIsNotThereDoesNotStart) {
  ChildLaunch launch{std::string(ORVANE_CHILD_HELPER) + "-missing", {}, CurrentEnvironment(), {}};
  auto child = ChildProcess::Start(launch);
  ASSERT_FALSE(child);
  EXPECT_EQ(child.error().message, "No such file or directory");
  EXPECT_FALSE(IsExecutableFile(launch.program));
  EXPECT_TRUE(IsExecutableFile(ORVANE_CHILD_HELPER));
}

}  // namespace
}  // namespace orvane::platform
