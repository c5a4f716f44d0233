#include "platform/Sandbox.h"

#include <fcntl.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Sanitizer.h"

#ifdef ORVANE_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>

// In a program that enters the sandbox the sanitizers must not do what it forbids: the leak
// check at exit (which stops the program's threads and reads what the kernel says of them),
// asking whether standard error is a terminal, or starting a symbolizer for a report.
// Their reports then name each frame by its module and offset. ASAN_OPTIONS and
// UBSAN_OPTIONS can set these again.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:color=never:symbolize=0";
}
extern "C" const char* __ubsan_default_options() {
  return "color=never:symbolize=0";
}
#endif

namespace orvane::platform {

namespace {

struct FilterFreer {
  void operator()(scmp_filter_ctx ctx) const { seccomp_release(ctx); }
};
using Filter = std::unique_ptr<void, FilterFreer>;

// Argument arg of a call is value.
scmp_arg_cmp Is(unsigned arg, uint64_t value) {
  return {arg, SCMP_CMP_EQ, value, 0};
}
// Argument arg of a call has none of bits.
scmp_arg_cmp HasNone(unsigned arg, uint64_t bits) {
  return {arg, SCMP_CMP_MASKED_EQ, bits, 0};
}

// The rules of a filter, added one by one; the first failure is kept.
class Rules {
 public:
  explicit Rules(scmp_filter_ctx ctx) : ctx_(ctx) {}

  // Allows call when all of the comparisons hold (with none, always).
  void Allow(int call, std::initializer_list<scmp_arg_cmp> all = {}) {
    if (failure_ == 0)
      failure_ = seccomp_rule_add_array(ctx_, SCMP_ACT_ALLOW, call,
                                        static_cast<unsigned>(all.size()), all.begin());
  }

  // libseccomp's negative errno of the first rule that could not be added, or 0.
  int Failure() const { return failure_; }

 private:
  scmp_filter_ctx ctx_;
  int failure_ = 0;
};

// What the process still needs once it has read its input.
void AddRules(Rules& rules, int out) {
  // Writing its stream and to the null device of standard output and error. The sanitizers'
  // runtime learns whether memory is readable by writing it into a pipe of its own: their
  // build may make pipes, write to any and close them, yield while it waits for a lock, and
  // ask (without changing it) where its signal stack is, as it does before a throw.
  for (int call : {SCMP_SYS(write), SCMP_SYS(writev)}) {
    if (kAddressSanitizer) rules.Allow(call);
    for (int fd : {out, STDOUT_FILENO, STDERR_FILENO})
      if (!kAddressSanitizer) rules.Allow(call, {Is(0, static_cast<uint64_t>(fd))});
  }
  if (kAddressSanitizer) {
    for (int call : {SCMP_SYS(pipe2), SCMP_SYS(close), SCMP_SYS(sched_yield)}) rules.Allow(call);
    rules.Allow(SCMP_SYS(sigaltstack), {Is(0, 0)});
  }
  // Memory as the allocator and the runtime manage it, never executable.
  for (int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)}) rules.Allow(call, {HasNone(2, PROT_EXEC)});
  for (int call :
       {SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise), SCMP_SYS(futex)})
    rules.Allow(call);
  // Ending, and signalling itself as abort() and a trap do (its one thread's id is the
  // process's).
  for (int call :
       {SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(rt_sigreturn), SCMP_SYS(restart_syscall),
        SCMP_SYS(rt_sigprocmask), SCMP_SYS(getpid), SCMP_SYS(gettid)})
    rules.Allow(call);
  const auto self = static_cast<uint64_t>(getpid());
  for (int signal : {SIGABRT, SIGTRAP})
    rules.Allow(SCMP_SYS(tgkill), {Is(0, self), Is(1, self), Is(2, static_cast<uint64_t>(signal))});
}

}  // namespace

Status EnterSandbox(const OutputChannel& out) {
#ifdef ORVANE_ADDRESS_SANITIZER
  // The sanitizers read the program's memory map and modules now, by which their reports
  // name frames: told of the sandbox, and asked once where a function lies.
  __sanitizer_sandbox_arguments arguments{0, -1, 0};
  __sanitizer_sandbox_on_notify(&arguments);
  char module[256];
  __sanitizer_symbolize_pc(reinterpret_cast<void*>(&EnterSandbox), "%m", module, sizeof module);
#endif
  Filter filter(seccomp_init(SCMP_ACT_KILL_PROCESS));
  if (!filter) return Error{"the system call filter cannot be made"};
  scmp_filter_ctx ctx = filter.get();
  // Calls of another architecture's numbering (int 0x80 on x86-64) end the process too.
  int rc = seccomp_attr_set(ctx, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS);
  // Every thread at once. AddressSanitizer's own thread, which watches the memory it uses,
  // keeps reading what the kernel says of it and stays outside.
  if (!kAddressSanitizer && rc == 0) rc = seccomp_attr_set(ctx, SCMP_FLTATR_CTL_TSYNC, 1);
  Rules rules(ctx);
  AddRules(rules, static_cast<int>(out.Handle()));
  if (rc == 0) rc = rules.Failure();
  if (rc == 0) rc = seccomp_load(ctx);
  if (rc != 0)
    return Error{std::string("the system call filter cannot be installed: ") + std::strerror(-rc)};
  return Status::Ok();
}

void MakeForbiddenCall(ForbiddenCall call, const std::string& path) {
  switch (call) {
    case ForbiddenCall::Open: {
      const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) close(fd);
      break;
    }
    case ForbiddenCall::Socket: {
      const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd >= 0) close(fd);
      break;
    }
    case ForbiddenCall::Execute: {
      char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
      char* const envp[] = {nullptr};
      execve(path.c_str(), argv, envp);
      break;
    }
  }
}

}  // namespace orvane::platform
