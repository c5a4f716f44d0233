#pragma once
// Running a command-line program from a test through the shell, for the tests of ovdtool:
// sh on POSIX, cmd on Windows.

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>
#include <string>

#include "platform/Paths.h"

namespace orvane::test {

#ifdef _WIN32
// s as one word for cmd and the C runtime (test paths hold no quote).
inline std::string ShellQuoted(const std::string& s) {
  return "\"" + s + "\"";
}
// Appended to a command: its standard error discarded.
inline constexpr const char* kNoErrors = " 2>NUL";
#else
// s as one word for the shell, whatever it holds.
inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
inline constexpr const char* kNoErrors = " 2>/dev/null";
#endif

// s as the text of a JSON string; the paths of the tests hold no character to escape but
// the backslash of Windows paths.
inline std::string JsonText(const std::string& s) {
  std::string escaped;
  for (char c : s) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

struct ToolOutcome {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string out;    // what it wrote to stdout
};

// Runs a shell command line and collects its stdout and exit code.
inline ToolOutcome RunShellCommand(const std::string& command) {
  ToolOutcome run;
#ifdef _WIN32
  // cmd takes the outer quotes off a command line that starts with one. The wide call, so
  // that names outside the ANSI code page reach the program as they are.
  FILE* pipe = _wpopen(platform::PathOf("\"" + command + "\"").c_str(), L"rb");
#else
  FILE* pipe = popen(command.c_str(), "r");
#endif
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
#ifdef _WIN32
  run.exitCode = _pclose(pipe);
#else
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  return run;
}

}  // namespace orvane::test
