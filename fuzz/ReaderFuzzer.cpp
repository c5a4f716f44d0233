// Fuzz target: the whole board reader process on a board file made of the input. Whatever
// the file does to libmdb stays in the reader process and must come back as a clear
// Error. The reader of a fuzz build runs under the address and undefined-behaviour
// sanitizers: a report in our own code aborts the target, one inside libmdb is contained.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "reader/BoardFileReader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace orvane;

// The sanitizers' exit status in the reader, told apart from the reader's own.
constexpr int kSanitizerExit = 86;

// A folder of this process's own, removed when it ends.
struct TempFolder {
  TempFolder()
      : path(fs::temp_directory_path() / ("orvane-fuzz-reader-" + std::to_string(getpid()))) {
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const fs::path& WorkFolder() {
  static const TempFolder folder;
  return folder.path;
}

std::string SanitizerOptions() {
  // A leak check would fail every read, as libmdb does not free all it allocates.
  return "detect_leaks=0:exitcode=" + std::to_string(kSanitizerExit);
}

// Waits for the child, stopping it with SIGABRT after stopAfter seconds (SIGKILL if even
// that does not end it).
void AwaitOrStop(pid_t pid, int stopAfter) {
  int status = 0;
  for (int tick = 0; waitpid(pid, &status, WNOHANG) == 0; ++tick) {
    if (tick == stopAfter * 100) kill(pid, SIGABRT);
    if (tick == stopAfter * 100 + 3000) kill(pid, SIGKILL);
    usleep(10'000);
  }
}

// The sanitizer report of the reader on path. Under its limits and in its sandbox the reader
// can write no file and its standard error is closed, so a build of it without its sandbox
// is run once more without them, its report going to a file of the work folder. A reader still
// running after stopAfter seconds is stopped with SIGABRT, on which the sanitizer reports where it
// was.
std::string ReaderReport(const std::string& reader, const std::string& path, int stopAfter) {
  // The slow unwinder, as libmdb keeps no frame pointers to unwind by; symbolized, which a
  // reader that enters its sandbox is not by default.
  const std::string options = SanitizerOptions() +
                              ":handle_abort=1:fast_unwind_on_fatal=0:symbolize=1:log_path=" +
                              (WorkFolder() / "report").string();
  // Made before fork: the child of a process with threads may only exec.
  std::vector<std::string> env{"ASAN_OPTIONS=" + options,
                               "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:" + options};
  for (char** e = environ; *e != nullptr; ++e)
    if (!std::string_view(*e).starts_with("ASAN_OPTIONS=") &&
        !std::string_view(*e).starts_with("UBSAN_OPTIONS="))
      env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* argv[] = {reader.c_str(), path.c_str(), nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    execve(reader.c_str(), const_cast<char**>(argv), envp.data());
    _exit(127);
  }
  if (pid > 0) AwaitOrStop(pid, stopAfter);
  std::string text;
  for (const auto& entry : fs::directory_iterator(WorkFolder())) {
    if (entry.path().filename().string().rfind("report", 0) != 0) continue;
    std::ifstream in(entry.path());
    text.append(std::istreambuf_iterator<char>(in), {});
    fs::remove(entry.path());
  }
  return text;
}

// True when the report's first frame that is either in libmdb or GLib or in our own
// sources (frames of the C and C++ libraries and of the sanitizer runtime are neither) is
// in those libraries, whose faults the process boundary is there to contain. The
// undefined-behaviour checks cover only our own code.
bool InLibraryCode(const std::string& report) {
  if (report.find("runtime error:") != std::string::npos) return false;
  const std::string ours = ORVANE_SOURCE_DIR "/src/";
  size_t at = 0;
  while ((at = report.find("    #", at)) != std::string::npos) {
    const size_t end = report.find('\n', at);
    const std::string frame = report.substr(at, end - at);
    at = end;
    if (frame.find("libmdb") != std::string::npos || frame.find("libglib") != std::string::npos)
      return true;
    if (frame.find(ours) != std::string::npos) return false;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Read by the reader processes this target starts, not by the target itself.
  setenv("ASAN_OPTIONS", SanitizerOptions().c_str(), 1);
  setenv("UBSAN_OPTIONS", ("halt_on_error=1:" + SanitizerOptions()).c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (WorkFolder() / "board.ovd").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  options.timeoutSeconds = 5;
  options.cpuSeconds = 2;
  // The sanitizers reserve terabytes of address space: no address-space limit here.
  options.memoryBytes = UINT64_MAX;
  Result<Tables> tables = ReadBoardFile(path, options);
  if (tables.ok()) return 0;
  const std::string& message = tables.error().message;
  if (message.empty()) {
    std::fputs("a failed read gave no reason\n", stderr);
    std::abort();
  }
  // A reader stopped at a limit is looked at where it is looping, given twice the time so
  // that a slow read that ends is not taken for a loop: in libmdb, contained; in our own
  // code, a hang to fix.
  const bool stopped = message.find("and was stopped") != std::string::npos;
  if (stopped || message.ends_with("exit status " + std::to_string(kSanitizerExit))) {
    // Some damaged files make libmdb fail only in some runs, as it reads memory it never
    // set; a failure that no later run repeats cannot be traced, and counts as theirs.
    std::string report;
    auto traced = [&report] { return report.find("    #0 ") != std::string::npos; };
    for (int run = 0; run < 3 && !traced(); ++run)
      report = ReaderReport(HelperProgramPath("orvane-reader-unsandboxed"), path,
                            stopped ? 2 * static_cast<int>(options.cpuSeconds) : 30);
    if (traced() && !InLibraryCode(report)) {
      std::fputs(report.c_str(), stderr);
      // Kept where the fuzzer's own output, which fork mode discards, cannot lose it.
      std::ofstream(fs::temp_directory_path() /
                    ("orvane-fuzz-reader-report-" + std::to_string(getpid()) + ".txt"))
          << report;
      std::abort();
    }
  }
  return 0;
}
