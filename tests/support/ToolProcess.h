#pragma once
// Running a command-line program from a test through the shell, for the tests of ovdtool.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace orvane::test {

// s as one word for the shell, whatever it holds.
inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

struct ToolOutcome {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;    // what it wrote to stdout
};

// Runs a shell command line and collects its stdout and exit code.
inline ToolOutcome RunShellCommand(const std::string& command) {
  ToolOutcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace orvane::test
