#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace orvane::platform {

namespace {

constexpr int kExecFailed = 127;

// Everything the child needs, made before fork: after fork the child may only make
// async-signal-safe calls, so it must not allocate.
struct ChildPlan {
  std::vector<std::string> strings;  // owns the texts that argv and envp point into
  std::vector<char*> argv, envp;
  rlimit memory{}, cpu{}, core{}, fileSize{};
  int devNull = -1;
  int maxFd = 0;
  pid_t parent = 0;
};

// A limit of want, hard at want + slack, never above the hard limit this process has
// (which cannot be raised). want 0 leaves the limit as it is.
rlimit LimitOf(int resource, rlim_t want, rlim_t slack = 0) {
  rlimit current{};
  getrlimit(resource, &current);
  auto capped = [&](rlim_t v) {
    return current.rlim_max == RLIM_INFINITY ? v : std::min(v, current.rlim_max);
  };
  return rlimit{capped(want), capped(want + slack)};
}

ChildPlan MakePlan(const ChildLaunch& launch) {
  ChildPlan plan;
  plan.strings = launch.environment;
  plan.strings.push_back(launch.program);
  plan.strings.insert(plan.strings.end(), launch.arguments.begin(), launch.arguments.end());
  const size_t envCount = launch.environment.size();
  for (size_t i = 0; i < plan.strings.size(); ++i)
    (i < envCount ? plan.envp : plan.argv).push_back(plan.strings[i].data());
  plan.envp.push_back(nullptr);
  plan.argv.push_back(nullptr);
  const ChildLimits& l = launch.limits;
  plan.memory = LimitOf(RLIMIT_AS, l.memoryBytes > 0 ? l.memoryBytes : RLIM_INFINITY);
  // Past the soft limit the kernel sends SIGXCPU, past the hard one SIGKILL.
  plan.cpu =
      l.cpuSeconds > 0 ? LimitOf(RLIMIT_CPU, l.cpuSeconds, 1) : LimitOf(RLIMIT_CPU, RLIM_INFINITY);
  plan.core = LimitOf(RLIMIT_CORE, 0);
  plan.fileSize = LimitOf(RLIMIT_FSIZE, 0);
  plan.maxFd = static_cast<int>(std::max(sysconf(_SC_OPEN_MAX), 1024L));
  plan.parent = getpid();
  return plan;
}

// In the child: only async-signal-safe calls from here to execve.
[[noreturn]] void RunChild(const ChildPlan& plan, int streamFd, int execErrorFd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (int sig : {SIGPIPE, SIGXCPU, SIGXFSZ, SIGSEGV, SIGBUS, SIGABRT, SIGSYS})
    sigaction(sig, &byDefault, nullptr);
  // The child dies with this process.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != plan.parent) _exit(kExecFailed);
  // Moved above 2 first, so that no dup2 below overwrites a descriptor still needed.
  int stream = fcntl(streamFd, F_DUPFD, 10);
  int execError = fcntl(execErrorFd, F_DUPFD, 10);
  int devNull = fcntl(plan.devNull, F_DUPFD, 10);
  if (stream < 0 || execError < 0 || devNull < 0) _exit(kExecFailed);
  dup2(devNull, 0);
  dup2(stream, 1);
  dup2(devNull, 2);
  dup2(execError, 3);
  fcntl(3, F_SETFD, FD_CLOEXEC);
  if (close_range(4, ~0U, 0) != 0)
    for (int fd = 4; fd < plan.maxFd; ++fd) close(fd);
  setrlimit(RLIMIT_AS, &plan.memory);
  setrlimit(RLIMIT_CPU, &plan.cpu);
  setrlimit(RLIMIT_CORE, &plan.core);
  setrlimit(RLIMIT_FSIZE, &plan.fileSize);
  execve(plan.argv[0], plan.argv.data(), plan.envp.data());
  int e = errno;
  ssize_t ignored = write(3, &e, sizeof e);
  (void)ignored;
  _exit(kExecFailed);
}

// Waits for the child's execve: the close-on-exec pipe closes empty when it succeeded and
// carries errno when it failed.
int AwaitExec(int execErrorRead) {
  int e = 0;
  ssize_t got;
  do got = read(execErrorRead, &e, sizeof e);
  while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof e) ? e : 0;
}

// A close-on-exec descriptor that becomes readable when the child ends; -1 where the
// kernel has none. (Debian 12's declaration of pidfd_open lacks C linkage, hence the
// system call.)
int PidFd(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

std::string SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "segmentation fault";
    case SIGBUS: return "bus error";
    case SIGABRT: return "abort";
    case SIGFPE: return "arithmetic error";
    case SIGILL: return "illegal instruction";
    case SIGKILL: return "killed";
    case SIGXFSZ: return "file size limit";
    case SIGTRAP: return "trap";
    case SIGSYS: return "bad system call";
    default: return "";
  }
}

// How a child that ended with status, under limits, ended.
ChildEnd EndOf(int status, double cpuSeconds, const ChildLimits& limits) {
  ChildEnd end;
  end.cpuSeconds = cpuSeconds;
  if (WIFEXITED(status)) {
    end.how = ChildEnd::How::Exited;
    end.code = WEXITSTATUS(status);
    return end;
  }
  const int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  end.code = sig;
  const bool atCpuLimit = limits.cpuSeconds > 0 && cpuSeconds >= limits.cpuSeconds;
  if (sig == SIGXCPU || (sig == SIGKILL && atCpuLimit)) {
    end.how = ChildEnd::How::ProcessorTime;
  } else if (sig == SIGSYS) {
    end.how = ChildEnd::How::Forbidden;  // a seccomp filter's SCMP_ACT_KILL_PROCESS
  } else {
    end.how = ChildEnd::How::Crashed;
    const std::string name = SignalName(sig);
    end.crash = "signal " + std::to_string(sig) + (name.empty() ? "" : " (" + name + ")");
    // An allocator that cannot have memory aborts or traps; the kernel kills a process it
    // cannot give memory.
    end.perhapsOutOfMemory = sig == SIGABRT || sig == SIGTRAP || sig == SIGKILL;
  }
  return end;
}

void CloseAll(std::initializer_list<int> fds) {
  for (int fd : fds)
    if (fd >= 0) close(fd);
}

}  // namespace

struct ChildProcess::State {
  pid_t pid = -1;
  int stream = -1;  // the read end of the output pipe
  int pidfd = -1;   // readable once the child has ended; -1 where the kernel has none
  ChildLimits limits;
  ChildEnd end;
  bool ended = false;
  std::chrono::milliseconds pause{1};  // the next pause of a wait without a pidfd

  // Collects the child's end if it has come (or, with blocking, once it comes).
  bool Reap(bool blocking) {
    if (ended) return true;
    int status = 0;
    rusage usage{};
    pid_t done;
    do done = wait4(pid, &status, blocking ? 0 : WNOHANG, &usage);
    while (done < 0 && errno == EINTR);
    if (done == pid) {
      auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
      end = EndOf(status, seconds(usage.ru_utime) + seconds(usage.ru_stime), limits);
      return ended = true;
    }
    // Gone and not ours to collect (SIGCHLD ignored): its end stays unknown.
    if (done < 0 && errno == ECHILD) return ended = true;
    return false;
  }
};

ChildProcess::ChildProcess(std::unique_ptr<State> state) : state_(std::move(state)) {}

Result<std::unique_ptr<ChildProcess>> ChildProcess::Start(const ChildLaunch& launch) {
  ChildPlan plan = MakePlan(launch);
  int stream[2], execError[2];
  plan.devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (plan.devNull < 0) return Error{"/dev/null is missing"};
  if (pipe2(stream, O_CLOEXEC) != 0) {
    const int e = errno;
    CloseAll({plan.devNull});
    return Error{std::strerror(e)};
  }
  // A larger pipe lets the child hand over its output in fewer turns (best effort).
  fcntl(stream[0], F_SETPIPE_SZ, static_cast<int>(kChildPipeBytes));
  if (pipe2(execError, O_CLOEXEC) != 0) {
    const int e = errno;
    CloseAll({plan.devNull, stream[0], stream[1]});
    return Error{std::strerror(e)};
  }
  pid_t pid = fork();
  if (pid == 0) RunChild(plan, stream[1], execError[1]);
  const int forkError = errno;
  CloseAll({plan.devNull, stream[1], execError[1]});
  const int failure = pid > 0 ? AwaitExec(execError[0]) : forkError;
  CloseAll({execError[0]});
  auto state = std::make_unique<State>();
  state->pid = pid;
  state->limits = launch.limits;
  if (pid > 0 && failure == 0) {
    state->stream = stream[0];
    state->pidfd = PidFd(pid);
    return std::unique_ptr<ChildProcess>(new ChildProcess(std::move(state)));
  }
  CloseAll({stream[0]});
  if (pid > 0) state->Reap(true);
  return Error{std::strerror(failure)};
}

ChildProcess::~ChildProcess() {
  Stop();
}

ChildProcess::Output ChildProcess::Read(std::span<char> buffer, std::chrono::milliseconds wait,
                                        size_t& got) {
  got = 0;
  if (state_->stream < 0) return Output::Closed;
  pollfd p{state_->stream, POLLIN, 0};
  const int ready = poll(&p, 1, static_cast<int>(wait.count()));
  if (ready < 0 && errno != EINTR) return Output::Closed;
  if (ready <= 0) return Output::NothingYet;
  const ssize_t n = read(state_->stream, buffer.data(), buffer.size());
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return Output::NothingYet;
  if (n <= 0) return Output::Closed;
  got = static_cast<size_t>(n);
  return Output::Data;
}

bool ChildProcess::AwaitEnd(std::chrono::milliseconds wait) {
  State& s = *state_;
  if (s.Reap(false)) return true;
  if (s.pidfd >= 0) {
    pollfd p{s.pidfd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(wait.count()));
  } else {
    // Without a pidfd to wake on, short pauses at first: the child is usually done.
    poll(nullptr, 0, static_cast<int>(std::min(s.pause, wait).count()));
    s.pause = std::min(s.pause * 2, std::chrono::milliseconds(20));
  }
  return s.Reap(false);
}

void ChildProcess::Stop() {
  State& s = *state_;
  CloseAll({s.stream, s.pidfd});
  s.stream = s.pidfd = -1;
  if (s.ended || s.pid <= 0) return;
  kill(s.pid, SIGKILL);
  s.Reap(true);
}

const ChildEnd& ChildProcess::End() const {
  return state_->end;
}

std::vector<std::string> CurrentEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string exe(buffer, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

bool IsExecutableFile(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

}  // namespace orvane::platform
