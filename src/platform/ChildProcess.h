#pragma once
// A helper program run as a child process: started without a shell, its standard output a
// pipe to this process, under limits, and watched to its end. POSIX starts it with fork and
// execve under resource limits; a Windows version starts it with CreateProcess, the pipe's
// write handle inherited, in a job object that holds the limits.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Result.h"

namespace orvane::platform {

struct ChildLimits {
  uint64_t memoryBytes = 0;  // its address space (POSIX) or committed memory (Windows); 0: none
  unsigned cpuSeconds = 0;   // its processor time; 0: none
};

struct ChildLaunch {
  std::string program;                   // the executable's path, taken as it is
  std::vector<std::string> arguments;    // after the program's own name
  std::vector<std::string> environment;  // its whole environment, NAME=value each
  ChildLimits limits;
};

// How a child process ended.
struct ChildEnd {
  enum class How {
    Unknown,        // its end could not be learned (something else collected it)
    Exited,         // code is its exit status
    ProcessorTime,  // stopped at its processor-time limit
    Forbidden,      // ended by its sandbox for a call that the sandbox forbids
    Crashed,        // ended by a signal or an exception: crash names it
  };
  How how = How::Unknown;
  int code = 0;
  std::string crash;                // "signal 11 (segmentation fault)"
  bool perhapsOutOfMemory = false;  // it ended as a program ends whose allocation failed
  double cpuSeconds = 0;            // processor time it used
};

// The read buffer that empties a full pipe at once; the pipe is asked for this size.
inline constexpr size_t kChildPipeBytes = size_t{1} << 20;

class ChildProcess {
 public:
  // Starts launch.program with its standard input and error on the null device and its
  // standard output the pipe, no other handle of this process inherited, no core dump, no
  // file written, and ending when this process ends. Returns once the program runs; the
  // Error holds the system's words for why it could not start.
  static Result<std::unique_ptr<ChildProcess>> Start(const ChildLaunch& launch);

  // Stops the child if it still runs and collects it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  enum class Output { Data, NothingYet, Closed };
  // Reads what the child has written, waiting at most wait for some: Data with got bytes
  // in buffer, NothingYet, or Closed at the end of its output.
  Output Read(std::span<char> buffer, std::chrono::milliseconds wait, size_t& got);

  // Waits at most wait for the child to end; true once it has ended.
  bool AwaitEnd(std::chrono::milliseconds wait);

  // Stops the child if it still runs and waits for its end.
  void Stop();

  // How it ended, once AwaitEnd gave true or Stop returned.
  const ChildEnd& End() const;

  struct State;

 private:
  explicit ChildProcess(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// This process's environment, NAME=value each.
std::vector<std::string> CurrentEnvironment();

// The folder of the running executable; "." when it cannot be learned.
std::string ExecutableFolder();

// True when path names a file this process may run.
bool IsExecutableFile(const std::string& path);

}  // namespace orvane::platform
