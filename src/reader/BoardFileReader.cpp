#include "reader/BoardFileReader.h"

#include "reader/StreamBoard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace orvane {

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr auto kSlice = std::chrono::milliseconds(20);  // between two keepResponsive calls
constexpr int kExecFailed = 127;
constexpr int kPipeBytes = 1 << 20;  // the pipe size asked for (Linux's default cap)

#ifndef ORVANE_READER_FROM_BINDIR
#define ORVANE_READER_FROM_BINDIR "../libexec/orvane"
#endif

// AddressSanitizer reserves terabytes of address space at start, so a reader built with it
// cannot start under an address-space limit: such a build keeps every limit but that one,
// and caps the reader's memory through the sanitizer instead (see SanitizerOptions).
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ORVANE_ADDRESS_SANITIZER
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

std::string ErrnoText(int e) {
  return std::strerror(e);
}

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

// The parent's environment without the MDB* variables that steer libmdb and with LC_ALL=C,
// so the reader's number and text handling never follows the user's locale.
std::vector<std::string> ReaderEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    std::string_view entry(*e);
    if (entry.starts_with("MDB") || entry.starts_with("LC_ALL=")) continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// A limit of want, hard at want + slack, never above the hard limit the parent has (which
// cannot be raised).
rlimit LimitOf(int resource, rlim_t want, rlim_t slack = 0) {
  rlimit current{};
  getrlimit(resource, &current);
  auto capped = [&](rlim_t v) {
    return current.rlim_max == RLIM_INFINITY ? v : std::min(v, current.rlim_max);
  };
  return rlimit{capped(want), capped(want + slack)};
}

// For a reader built with AddressSanitizer, unless ASAN_OPTIONS says otherwise: it fails
// as an uninstrumented one does, aborting when it allocates past the memory limit (as
// libmdb's allocator does) and a crash being a signal rather than the sanitizer's exit.
std::string SanitizerOptions(uint64_t memoryBytes) {
  return "ASAN_OPTIONS=abort_on_error=1:handle_segv=0:handle_sigbus=0:soft_rss_limit_mb=" +
         std::to_string(std::max<uint64_t>(memoryBytes / kMiB, 1));
}

ChildPlan MakePlan(const std::string& reader, const std::string& path,
                   const std::vector<std::string>& arguments, const ReaderLimits& l) {
  ChildPlan plan;
  plan.strings = ReaderEnvironment();
  if (kAddressSanitizer && getenv("ASAN_OPTIONS") == nullptr)
    plan.strings.push_back(SanitizerOptions(l.memoryBytes));
  const size_t envCount = plan.strings.size();
  plan.strings.push_back(reader);
  plan.strings.push_back(path);
  plan.strings.insert(plan.strings.end(), arguments.begin(), arguments.end());
  for (size_t i = 0; i < plan.strings.size(); ++i)
    (i < envCount ? plan.envp : plan.argv).push_back(plan.strings[i].data());
  plan.envp.push_back(nullptr);
  plan.argv.push_back(nullptr);
  plan.memory = LimitOf(RLIMIT_AS, kAddressSanitizer ? RLIM_INFINITY : l.memoryBytes);
  // Past the soft limit the kernel sends SIGXCPU, past the hard one SIGKILL.
  plan.cpu = LimitOf(RLIMIT_CPU, l.cpuSeconds, 1);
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
  for (int sig : {SIGPIPE, SIGXCPU, SIGXFSZ, SIGSEGV, SIGBUS, SIGABRT})
    sigaction(sig, &byDefault, nullptr);
  // The reader dies with the viewer.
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

struct Child {
  pid_t pid = -1;
  int stream = -1;           // the read end of the stream pipe
  int pidfd = -1;            // readable once the child has ended; -1 where the kernel has none
  size_t expectedBytes = 0;  // about how long its stream will be
};

// Waits for the child's execve: the close-on-exec pipe closes empty when it succeeded and
// carries errno when it failed.
int AwaitExec(int execErrorRead) {
  int e = 0;
  ssize_t got;
  do got = read(execErrorRead, &e, sizeof e);
  while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof e) ? e : 0;
}

// What became of one run of the reader.
struct Outcome {
  std::string bytes;
  int status = 0;
  bool reaped = false;  // false when the status could not be had (SIGCHLD ignored)
  bool timedOut = false;
  bool tooLarge = false;
  double cpuSeconds = 0;  // processor time the reader used
};

// Collects the reader's end if it has come (or, with blocking, once it comes).
bool Reap(pid_t pid, Outcome& out, bool blocking) {
  rusage usage{};
  pid_t done;
  do done = wait4(pid, &out.status, blocking ? 0 : WNOHANG, &usage);
  while (done < 0 && errno == EINTR);
  if (done != pid) return false;
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  out.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return out.reaped = true;
}

// A close-on-exec descriptor that becomes readable when the child ends. (Debian 12's
// declaration of pidfd_open lacks C linkage, hence the system call.)
int PidFd(pid_t pid) {
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

Result<Child> StartReader(ChildPlan& plan, size_t expectedBytes) {
  int stream[2], execError[2];
  plan.devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (plan.devNull < 0) return Error{"the board reader cannot be started: /dev/null is missing"};
  if (pipe2(stream, O_CLOEXEC) != 0) {
    close(plan.devNull);
    return Error{"the board reader cannot be started: " + ErrnoText(errno)};
  }
  // A larger pipe lets the reader hand over its stream in fewer turns (best effort).
  fcntl(stream[0], F_SETPIPE_SZ, kPipeBytes);
  if (pipe2(execError, O_CLOEXEC) != 0) {
    for (int fd : {plan.devNull, stream[0], stream[1]}) close(fd);
    return Error{"the board reader cannot be started: " + ErrnoText(errno)};
  }
  pid_t pid = fork();
  if (pid == 0) RunChild(plan, stream[1], execError[1]);
  int forkError = errno;
  for (int fd : {plan.devNull, stream[1], execError[1]}) close(fd);
  int execFailure = pid > 0 ? AwaitExec(execError[0]) : forkError;
  close(execError[0]);
  if (pid > 0 && execFailure == 0) return Child{pid, stream[0], PidFd(pid), expectedBytes};
  close(stream[0]);
  if (pid > 0) {
    Outcome ignored;
    Reap(pid, ignored, true);
  }
  return Error{"the board reader " + std::string(plan.argv[0]) +
               " cannot be started: " + ErrnoText(execFailure)};
}

class Waiter {
 public:
  Waiter(const ReaderOptions& options, const ReaderLimits& limits)
      : options_(options),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(limits.timeoutSeconds))),
        lastCall_(Clock::now()) {}

  bool Expired() const { return Clock::now() >= deadline_; }

  // Milliseconds to wait at most before the next look, at most max.
  int WaitMs(std::chrono::milliseconds max) const {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    return static_cast<int>(
        std::clamp(left + std::chrono::milliseconds(1), std::chrono::milliseconds(0), max).count());
  }

  void KeepResponsive() {
    if (!options_.keepResponsive || Clock::now() - lastCall_ < kSlice) return;
    options_.keepResponsive();
    lastCall_ = Clock::now();
  }

 private:
  const ReaderOptions& options_;
  Clock::time_point deadline_, lastCall_;
};

// Reads the stream to its end. False when the reader must be stopped.
bool ReadStream(const Child& child, Waiter& waiter, size_t maxBytes, Outcome& out) {
  // As large as the pipe asked for, so that a full pipe empties in one read.
  std::vector<char> buffer(kPipeBytes);
  // The stream of a healthy board is about as large as its file: room made once spares
  // copying it over and over as it grows.
  out.bytes.reserve(std::min(child.expectedBytes, maxBytes));
  for (;;) {
    if (waiter.Expired()) return !(out.timedOut = true);
    pollfd p{child.stream, POLLIN, 0};
    int ready = poll(&p, 1, waiter.WaitMs(kSlice));
    waiter.KeepResponsive();
    if (ready < 0 && errno != EINTR) return true;
    if (ready <= 0) continue;
    ssize_t got = read(child.stream, buffer.data(), buffer.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return true;
    if (out.bytes.size() + static_cast<size_t>(got) > maxBytes) return !(out.tooLarge = true);
    out.bytes.append(buffer.data(), static_cast<size_t>(got));
  }
}

// Waits for the reader to end after its stream has closed. False when it must be stopped.
bool AwaitExit(const Child& child, Waiter& waiter, Outcome& out) {
  // Without a pidfd to wake on, short pauses at first: the reader is usually done.
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (Reap(child.pid, out, false)) return true;
    if (kill(child.pid, 0) != 0) return true;  // gone and not ours to reap (SIGCHLD ignored)
    if (waiter.Expired()) return !(out.timedOut = true);
    pollfd p{child.pidfd, POLLIN, 0};
    if (child.pidfd >= 0) {
      poll(&p, 1, waiter.WaitMs(kSlice));
    } else {
      poll(nullptr, 0, waiter.WaitMs(pause));
      pause = std::min(pause * 2, std::chrono::milliseconds(kSlice));
    }
    waiter.KeepResponsive();
  }
}

// Stops the reader if it still runs, reaps it and closes its descriptors.
void Finish(const Child& child, bool stop, Outcome& out) {
  close(child.stream);
  if (child.pidfd >= 0) close(child.pidfd);
  if (stop) {
    kill(child.pid, SIGKILL);
    Reap(child.pid, out, true);
  }
}

Outcome RunToEnd(const Child& child, const ReaderOptions& options, const ReaderLimits& limits) {
  Outcome out;
  Waiter waiter(options, limits);
  bool finished = false;
  try {
    finished =
        ReadStream(child, waiter, options.stream.maxBytes, out) && AwaitExit(child, waiter, out);
  } catch (...) {  // thrown by keepResponsive: the reader must not outlive the call
    Finish(child, true, out);
    throw;
  }
  Finish(child, !finished, out);
  return out;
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
    default: return "";
  }
}

// Independent of the locale, which the viewer takes from the user.
std::string Seconds(double s) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, s).ptr;
  return std::string(text, end) + (s == 1 ? " second" : " seconds");
}

Error SignalError(int sig, const ReaderLimits& limits, double cpuUsed) {
  if (sig == SIGXCPU || (sig == SIGKILL && cpuUsed >= limits.cpuSeconds))
    return Error{"the file could not be read: the board reader used up its " +
                 Seconds(limits.cpuSeconds) +
                 " of processor time and was stopped (the file may be damaged)"};
  std::string name = SignalName(sig);
  std::string text = "the file is damaged: the board reader stopped with signal " +
                     std::to_string(sig) + (name.empty() ? "" : " (" + name + ")");
  // libmdb's allocator aborts or traps when an allocation fails.
  if (sig == SIGABRT || sig == SIGTRAP || sig == SIGKILL)
    text +=
        ", perhaps at its memory limit of " + std::to_string(limits.memoryBytes / kMiB) + " MiB";
  return Error{text};
}

// The reader's stream, or why the run gave none.
Result<std::string> Judge(Outcome& out, const ReaderOptions& options, const ReaderLimits& l) {
  if (out.tooLarge)
    return Error{"the file could not be read: the board reader sent more than " +
                 std::to_string(options.stream.maxBytes / kMiB) + " MiB and was stopped"};
  if (out.timedOut)
    return Error{"the file could not be read: the board reader did not finish within " +
                 Seconds(l.timeoutSeconds) + " and was stopped (the file may be damaged)"};
  if (out.reaped && WIFSIGNALED(out.status))
    return SignalError(WTERMSIG(out.status), l, out.cpuSeconds);
  int code = out.reaped && WIFEXITED(out.status) ? WEXITSTATUS(out.status) : 0;
  if (code == kReaderExitOutOfMemory)
    return Error{"the file could not be read: the board reader ran out of memory (limit " +
                 std::to_string(l.memoryBytes / kMiB) + " MiB)"};
  if (code != 0)
    return Error{"the file could not be read: the board reader ended with exit status " +
                 std::to_string(code)};
  return std::move(out.bytes);
}

ReaderLimits EffectiveLimits(const ReaderOptions& options, uint64_t fileSize) {
  ReaderLimits l = ScaledReaderLimits(fileSize);
  if (options.timeoutSeconds > 0) l.timeoutSeconds = options.timeoutSeconds;
  if (options.cpuSeconds > 0) l.cpuSeconds = options.cpuSeconds;
  if (options.memoryBytes > 0) l.memoryBytes = options.memoryBytes;
  return l;
}

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  std::string exe(buffer, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

}  // namespace

ReaderLimits ScaledReaderLimits(uint64_t fileSize) {
  // A 6 MiB board of 100,000 rows reads in about 0.1 s of processor time on a desktop
  // machine: these limits leave a margin of a hundred for slow, busy machines, while a
  // reader caught in an endless loop on a small damaged file is stopped within seconds.
  double mib = static_cast<double>(fileSize) / static_cast<double>(kMiB);
  ReaderLimits l;
  l.timeoutSeconds = 10 + 2 * mib;
  l.cpuSeconds = 3 + static_cast<unsigned>(std::ceil(mib));
  l.memoryBytes = (uint64_t{1} << 30) + 16 * fileSize;
  return l;
}

Result<std::string> ReadReaderStream(const std::string& path, const ReaderOptions& options) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return Error{"the file cannot be opened: " + ErrnoText(errno)};
  const auto fileSize = static_cast<uint64_t>(st.st_size);
  ReaderLimits limits = EffectiveLimits(options, fileSize);
  std::string reader = options.readerPath.empty() ? DefaultReaderPath() : options.readerPath;
  ChildPlan plan = MakePlan(reader, path, options.arguments, limits);
  Result<Child> child = StartReader(plan, fileSize + fileSize / 4);
  if (!child) return child.error();
  Outcome outcome = RunToEnd(*child, options, limits);
  return Judge(outcome, options, limits);
}

Result<Tables> ReadBoardFile(const std::string& path, const ReaderOptions& options) {
  Result<std::string> stream = ReadReaderStream(path, options);
  if (!stream) return stream.error();
  return DecodeReaderStream(*stream, options.stream);
}

Result<BoardFile> ReadBoardFileForLoad(const std::string& path, const ReaderOptions& options) {
  Result<std::string> stream = ReadReaderStream(path, options);
  if (!stream) return stream.error();
  // The reader's own error record is short: its message is the failure of the read.
  constexpr size_t kTagAt = 5;  // after the magic and the version
  if (stream->size() > kTagAt && (*stream)[kTagAt] == 'E') {
    auto tables = DecodeReaderStream(*stream, options.stream);
    if (!tables) return tables.error();
  }
  return BoardFile(StreamBoardSource(std::move(*stream), options.stream));
}

bool ReaderAddressSpaceLimited() {
  return !kAddressSanitizer;
}

std::string HelperProgramPath(const std::string& name) {
  std::string folder = ExecutableFolder();
  std::string beside = folder + "/" + name;
  std::string installed = folder + "/" ORVANE_READER_FROM_BINDIR "/" + name;
  if (access(beside.c_str(), X_OK) != 0 && access(installed.c_str(), X_OK) == 0) return installed;
  return beside;
}

std::string DefaultReaderPath() {
  return HelperProgramPath("orvane-reader");
}

}  // namespace orvane
