// The sandbox entered by a child of the test: what a reader needs after reading its file
// still works, and any other call ends the child at once.

#include "platform/Sandbox.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace orvane::platform {
namespace {

struct Ended {
  int status = 0;
  std::string output;  // what it wrote to its channel
};

// Runs inside in a child whose standard output is a pipe to this process, taken over as
// the channel and then sandboxed: exits 0 when inside returns, 1 when the sandbox cannot
// be entered.
Ended InSandbox(const std::function<void(const OutputChannel&)>& inside) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    auto channel = TakeStandardOutput();
    if (!channel || !EnterSandbox(*channel).ok()) _exit(1);
    inside(*channel);
    _exit(0);
  }
  close(pipeFds[1]);
  Ended ended;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    ended.output.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  waitpid(pid, &ended.status, 0);
  return ended;
}

TEST(Sandbox, LetsTheReaderWriteItsStreamUseMemoryThrowAndEnd) {
  const Ended ended = InSandbox([](const OutputChannel& channel) {
    std::vector<std::string> blocks;
    for (int i = 0; i < 64; ++i) blocks.emplace_back(size_t{1} << 20, 'x');  // brk and mmap
    blocks.clear();
    try {
      throw std::bad_alloc();  // as an allocation that fails does
    } catch (const std::bad_alloc&) {
    }
    std::fputs("to the null device\n", stderr);
    channel.WriteAll("stream\n");
  });
  ASSERT_TRUE(WIFEXITED(ended.status)) << ended.status;
  EXPECT_EQ(WEXITSTATUS(ended.status), 0);
  EXPECT_EQ(ended.output, "stream\n");
}

TEST(Sandbox, AnyOtherCallEndsTheProcess) {
  const std::function<void(const OutputChannel&)> calls[] = {
      [](const OutputChannel&) { MakeForbiddenCall(ForbiddenCall::Open, "/dev/null"); },
      [](const OutputChannel&) { MakeForbiddenCall(ForbiddenCall::Socket, ""); },
      [](const OutputChannel&) { MakeForbiddenCall(ForbiddenCall::Execute, "/bin/true"); },
      [](const OutputChannel&) { (void)getppid(); },  // harmless, but not needed
      [](const OutputChannel&) {  // whether standard error is a socket: nothing asks now
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        (void)getpeername(STDERR_FILENO, reinterpret_cast<sockaddr*>(&peer), &length);
      },
      [](const OutputChannel&) { (void)fork(); },
  };
  for (const auto& call : calls) {
    const Ended ended = InSandbox([&call](const OutputChannel& channel) {
      call(channel);
      channel.WriteAll("survived");
    });
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.status << " " << ended.output;
    EXPECT_EQ(WTERMSIG(ended.status), SIGSYS);
    EXPECT_EQ(ended.output, "");
  }
}

// Abort and a trap end it as they end any program, so that a failed allocation is told
// from a forbidden call.
TEST(Sandbox, AbortAndTrapEndItAsUsual) {
  EXPECT_EQ(WTERMSIG(InSandbox([](const OutputChannel&) { std::abort(); }).status), SIGABRT);
  EXPECT_EQ(WTERMSIG(InSandbox([](const OutputChannel&) { raise(SIGTRAP); }).status), SIGTRAP);
}

}  // namespace
}  // namespace orvane::platform
