#pragma once
// A program's own arguments, and handing this process over to another program.

#include <string>
#include <vector>

#include "model/Result.h"

namespace orvane::platform {

// The program's arguments after its own name, as UTF-8. Windows passes main() its
// arguments in the ANSI code page, which loses names outside it: there they are taken
// from the wide command line instead.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output and error pass their bytes as they are: Windows would write each
// "\n" as "\r\n", so that a tool's output would differ from its Linux output.
void UseBinaryStandardOutput();

// Runs program with arguments in this process's place: it takes over this process's
// standard input, output and error, and its exit status becomes this process's. Returns
// only when the program cannot be started, with the system's words for why. POSIX
// replaces this process (execv); Windows starts the program, waits for it and exits with
// its exit code.
Error RunInPlace(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace orvane::platform
