#include "reader/BoardFileReader.h"

#include "reader/StreamBoard.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <optional>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/Sanitizer.h"
#include "reader/JetFileCheck.h"

namespace orvane {

namespace {

using Clock = std::chrono::steady_clock;
using platform::ChildEnd;
using platform::ChildProcess;
constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr auto kSlice = std::chrono::milliseconds(20);  // between two keepResponsive calls

#ifndef ORVANE_READER_FROM_BINDIR
#define ORVANE_READER_FROM_BINDIR "../libexec/orvane"
#endif

// AddressSanitizer reserves terabytes of address space at start, so a reader built with it
// cannot start under an address-space limit: such a build keeps every limit but that one,
// and caps the reader's memory through the sanitizer instead (see SanitizerOptions).
constexpr bool kAddressSanitizer = platform::kAddressSanitizer;

// The parent's environment without the MDB* variables that steered the Jet library once,
// and with LC_ALL=C, so the reader's number and text handling never follows the user's
// locale.
std::vector<std::string> ReaderEnvironment() {
  std::vector<std::string> env;
  for (std::string& entry : platform::CurrentEnvironment()) {
    if (entry.starts_with("MDB") || entry.starts_with("LC_ALL=")) continue;
    env.push_back(std::move(entry));
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// For a reader built with AddressSanitizer, unless ASAN_OPTIONS says otherwise: it fails
// as an uninstrumented one does, aborting when it allocates past the memory limit (as
// libmdb's allocator does) and a crash being a signal rather than the sanitizer's exit.
std::string SanitizerOptions(uint64_t memoryBytes) {
  return "ASAN_OPTIONS=abort_on_error=1:handle_segv=0:handle_sigbus=0:soft_rss_limit_mb=" +
         std::to_string(std::max<uint64_t>(memoryBytes / kMiB, 1));
}

platform::ChildLaunch MakeLaunch(const std::string& reader, const std::string& path,
                                 const ReaderOptions& options, const ReaderLimits& l) {
  platform::ChildLaunch launch;
  launch.program = reader;
  launch.arguments = options.readerArguments;
  launch.arguments.push_back(path);
  launch.environment = ReaderEnvironment();
  if (kAddressSanitizer && std::getenv("ASAN_OPTIONS") == nullptr)
    launch.environment.push_back(SanitizerOptions(l.memoryBytes));
  launch.limits.memoryBytes = kAddressSanitizer ? 0 : l.memoryBytes;
  launch.limits.cpuSeconds = l.cpuSeconds;
  return launch;
}

// What became of one run of the reader.
struct Outcome {
  std::string bytes;
  ChildEnd end;
  bool timedOut = false;
  bool tooLarge = false;
};

class Waiter {
 public:
  Waiter(const ReaderOptions& options, const ReaderLimits& limits)
      : options_(options),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(limits.timeoutSeconds))),
        lastCall_(Clock::now()) {}

  bool Expired() const { return Clock::now() >= deadline_; }

  // How long to wait at most before the next look, at most max.
  std::chrono::milliseconds Wait(std::chrono::milliseconds max) const {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    return std::clamp(left + std::chrono::milliseconds(1), std::chrono::milliseconds(0), max);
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

// Reads the stream to its end, into out.bytes or, given a feed, into the feed as it comes
// (and as it has room). False when the reader must be stopped.
bool ReadStream(ChildProcess& child, Waiter& waiter, size_t maxBytes, size_t expectedBytes,
                Outcome& out, StreamQueue* feed) {
  // As large as the pipe asked for, so that a full pipe empties in one read.
  std::vector<char> buffer(platform::kChildPipeBytes);
  // The stream of a healthy board is about as large as its file: room made once spares
  // copying it over and over as it grows.
  if (feed == nullptr) out.bytes.reserve(std::min(expectedBytes, maxBytes));
  for (;;) {
    if (waiter.Expired()) return !(out.timedOut = true);
    if (feed != nullptr && !feed->AwaitRoom(waiter.Wait(kSlice))) {
      waiter.KeepResponsive();
      continue;
    }
    size_t got = 0;
    const auto read = child.Read(buffer, waiter.Wait(kSlice), got);
    waiter.KeepResponsive();
    if (read == ChildProcess::Output::Closed) return true;
    if (read == ChildProcess::Output::NothingYet) continue;
    if (feed != nullptr) {
      if (!feed->Push(std::string_view(buffer.data(), got))) return !(out.tooLarge = true);
      continue;
    }
    if (out.bytes.size() + got > maxBytes) return !(out.tooLarge = true);
    out.bytes.append(buffer.data(), got);
  }
}

// Waits for the reader to end after its stream has closed. False when it must be stopped.
bool AwaitExit(ChildProcess& child, Waiter& waiter) {
  for (;;) {
    if (waiter.Expired()) return false;
    if (child.AwaitEnd(waiter.Wait(kSlice))) return true;
    waiter.KeepResponsive();
  }
}

Outcome RunToEnd(ChildProcess& child, const ReaderOptions& options, const ReaderLimits& limits,
                 size_t expectedBytes, StreamQueue* feed) {
  Outcome out;
  Waiter waiter(options, limits);
  // Should keepResponsive throw, the child's destructor stops it on the way out.
  if (ReadStream(child, waiter, options.stream.maxBytes, expectedBytes, out, feed) &&
      !AwaitExit(child, waiter))
    out.timedOut = true;
  child.Stop();
  out.end = child.End();
  return out;
}

// Independent of the locale, which the viewer takes from the user.
std::string Seconds(double s) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, s).ptr;
  return std::string(text, end) + (s == 1 ? " second" : " seconds");
}

std::string MiB(uint64_t bytes) {
  return std::to_string(bytes / kMiB) + " MiB";
}

// The failure of a reader that did not exit, or ok.
Status EndError(const ChildEnd& end, const ReaderLimits& limits) {
  switch (end.how) {
    case ChildEnd::How::ProcessorTime:
      return Error{"the file could not be read: the board reader used up its " +
                   Seconds(limits.cpuSeconds) +
                   " of processor time and was stopped (the file may be damaged)"};
    case ChildEnd::How::Forbidden:
      return Error{
          "the file could not be read: the board reader tried to do what its sandbox forbids "
          "and was stopped (the file may be damaged)"};
    case ChildEnd::How::Crashed:
      // libmdb's allocator aborts or traps when an allocation fails.
      return Error{"the file is damaged: the board reader stopped with " + end.crash +
                   (end.perhapsOutOfMemory
                        ? ", perhaps at its memory limit of " + MiB(limits.memoryBytes)
                        : "")};
    default: return Status::Ok();
  }
}

// The reader's stream, or why the run gave none.
Result<std::string> Judge(Outcome& out, const ReaderOptions& options, const ReaderLimits& l) {
  if (out.tooLarge)
    return Error{"the file could not be read: the board reader sent more than " +
                 MiB(options.stream.maxBytes) + " and was stopped"};
  if (out.timedOut)
    return Error{"the file could not be read: the board reader did not finish within " +
                 Seconds(l.timeoutSeconds) + " and was stopped (the file may be damaged)"};
  if (Status failed = EndError(out.end, l); !failed.ok()) return failed.error();
  const int code = out.end.how == ChildEnd::How::Exited ? out.end.code : 0;
  if (code == kReaderExitOutOfMemory)
    return Error{"the file could not be read: the board reader ran out of memory (limit " +
                 MiB(l.memoryBytes) + ")"};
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

}  // namespace

ReaderLimits ScaledReaderLimits(uint64_t fileSize) {
  // A 6 MiB board of 100,000 rows reads in about 0.1 s of processor time on a desktop
  // machine: these time limits leave a margin of a hundred for slow, busy machines, while
  // a reader caught in an endless loop on a small damaged file is stopped within seconds.
  double mib = static_cast<double>(fileSize) / static_cast<double>(kMiB);
  ReaderLimits l;
  l.timeoutSeconds = 10 + 2 * mib;
  l.cpuSeconds = 3 + static_cast<unsigned>(std::ceil(mib));
  l.memoryBytes = kReaderMemoryBytes;
  return l;
}

namespace {

// Closes a feed on every way out, so that its decoder always ends.
struct ClosedAtEnd {
  StreamQueue& feed;
  ~ClosedAtEnd() { feed.Close(); }
};

// The reader's run on the file at path: its stream (or, given a feed, "" once the stream
// went there), or why the run gave none.
Result<std::string> RunReader(const std::string& path, const ReaderOptions& options,
                              StreamQueue* feed) {
  const Result<uint64_t> fileSize = platform::FileSize(path);
  if (!fileSize) return fileSize.error();
  if (Status tooLarge = CheckBoardFileSize(*fileSize); !tooLarge.ok()) return tooLarge.error();
  const ReaderLimits limits = EffectiveLimits(options, *fileSize);
  const std::string reader = options.readerPath.empty() ? DefaultReaderPath() : options.readerPath;
  auto child = ChildProcess::Start(MakeLaunch(reader, path, options, limits));
  if (!child)
    return Error{"the board reader " + reader + " cannot be started: " + child.error().message};
  Outcome outcome = RunToEnd(**child, options, limits, *fileSize + *fileSize / 4, feed);
  return Judge(outcome, options, limits);
}

}  // namespace

Result<std::string> ReadReaderStream(const std::string& path, const ReaderOptions& options) {
  return RunReader(path, options, nullptr);
}

Result<Tables> ReadBoardFile(const std::string& path, const ReaderOptions& options) {
  Result<std::string> stream = ReadReaderStream(path, options);
  if (!stream) return stream.error();
  return DecodeReaderStream(*stream, options.stream);
}

Result<BoardFile> ReadBoardFileForLoad(const std::string& path, const ReaderOptions& options) {
  // The long way runs the reader again; it is read on the thread of the load, after this
  // call has returned, so without the caller's keepResponsive.
  ReaderOptions again = options;
  again.keepResponsive = nullptr;
  LongWayTables longWay = [path, again] { return ReadBoardFile(path, again); };
  // The stream is decoded on a thread of its own while this one takes it from the pipe;
  // once the decoder is done it takes nothing more.
  StreamQueue feed(options.stream.maxBytes);
  auto decoded = std::async(std::launch::async, [&] {
    auto source = ReadStreamBoard(feed, options.stream, std::move(longWay));
    feed.Abandon();
    return source;
  });
  Result<std::string> run = [&] {
    const ClosedAtEnd closed{feed};
    return RunReader(path, options, &feed);
  }();
  Result<std::unique_ptr<BoardSource>> source = decoded.get();
  if (!run) return run.error();
  if (!source) return source.error();
  return BoardFile(std::move(*source));
}

bool ReaderAddressSpaceLimited() {
  return !kAddressSanitizer;
}

std::string HelperProgramPath(const std::string& name) {
  std::string folder = platform::ExecutableFolder();
  std::string beside = folder + "/" + name;
  std::string installed = folder + "/" ORVANE_READER_FROM_BINDIR "/" + name;
  if (!platform::IsExecutableFile(beside) && platform::IsExecutableFile(installed))
    return installed;
  return beside;
}

std::string DefaultReaderPath() {
  return HelperProgramPath("orvane-reader");
}

}  // namespace orvane
