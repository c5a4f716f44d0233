#include "platform/Sandbox.h"

#include <fcntl.h>
#include <iconv.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Sanitizer.h"

namespace orvane::platform {

namespace {

struct FilterFreer {
  void operator()(scmp_filter_ctx ctx) const { seccomp_release(ctx); }
};
using Filter = std::unique_ptr<void, FilterFreer>;

// Adds rules that allow call when one of the argument comparisons holds; none: always.
// Gives the first failure's errno as a negative number, as libseccomp does.
int Allow(scmp_filter_ctx ctx, int call, const std::vector<scmp_arg_cmp>& any = {}) {
  if (any.empty()) return seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 0);
  for (const scmp_arg_cmp& cmp : any)
    if (int rc = seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 1, cmp); rc != 0) return rc;
  return 0;
}

// Signalling itself, as abort() and a trap do; the process has one thread, whose id is the
// process's.
int AllowRaising(scmp_filter_ctx ctx, int signal) {
  const auto self = static_cast<scmp_datum_t>(getpid());
  return seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 3, SCMP_A0(SCMP_CMP_EQ, self),
                          SCMP_A1(SCMP_CMP_EQ, self),
                          SCMP_A2(SCMP_CMP_EQ, static_cast<scmp_datum_t>(signal)));
}

// What the process still needs once it has read its input: writing its output, memory as
// the allocator and the runtime manage it (never executable), the ways a program ends.
int AddRules(scmp_filter_ctx ctx, int out) {
  std::vector<scmp_arg_cmp> writable;
  for (int fd : {out, STDOUT_FILENO, STDERR_FILENO})
    writable.push_back(SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(fd)));
  const std::vector<scmp_arg_cmp> notExecutable{SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)};
  int rc = 0;
  for (int call : {SCMP_SYS(write), SCMP_SYS(writev)}) rc = rc ? rc : Allow(ctx, call, writable);
  for (int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)})
    rc = rc ? rc : Allow(ctx, call, notExecutable);
  for (int call :
       {SCMP_SYS(brk), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise), SCMP_SYS(futex),
        SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(rt_sigreturn), SCMP_SYS(restart_syscall),
        SCMP_SYS(rt_sigprocmask), SCMP_SYS(getpid), SCMP_SYS(gettid)})
    rc = rc ? rc : Allow(ctx, call);
  for (int signal : {SIGABRT, SIGTRAP}) rc = rc ? rc : AllowRaising(ctx, signal);
  // AddressSanitizer's runtime yields while it waits for its own locks.
  if (kAddressSanitizer) rc = rc ? rc : Allow(ctx, SCMP_SYS(sched_yield));
  return rc;
}

}  // namespace

std::optional<Error> EnterSandbox(const OutputChannel& out) {
  Filter filter(seccomp_init(SCMP_ACT_KILL_PROCESS));
  if (!filter) return Error{"the system call filter cannot be made"};
  scmp_filter_ctx ctx = filter.get();
  int rc = seccomp_attr_set(ctx, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS);
  // Every thread at once. AddressSanitizer's own thread, which watches the memory it uses,
  // keeps reading what the kernel says of it and stays outside.
  if (!kAddressSanitizer && rc == 0) rc = seccomp_attr_set(ctx, SCMP_FLTATR_CTL_TSYNC, 1);
  if (rc == 0) rc = AddRules(ctx, static_cast<int>(out.Handle()));
  if (rc == 0) rc = seccomp_load(ctx);
  if (rc != 0)
    return Error{std::string("the system call filter cannot be installed: ") + std::strerror(-rc)};
  return std::nullopt;
}

void KeepTextConversionsLoaded(std::initializer_list<const char*> encodings) {
  static std::vector<iconv_t> kept;
  for (const char* encoding : encodings) {
    iconv_t conversion = iconv_open("UTF-8", encoding);
    if (conversion != reinterpret_cast<iconv_t>(-1)) kept.push_back(conversion);
  }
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
