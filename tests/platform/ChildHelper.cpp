// A child for the platform layer's tests: what it does is named by its arguments.
//   write N: writes N bytes "0123456789..." to standard output, then exits 0
//   exit K: exits with status K
//   env NAME: writes the value of NAME (or "unset") and exits 0
//   spin: uses processor time until it is stopped
//   crash: writes through a null pointer
//   args A...: writes its arguments, one a line

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Program.h"

int main(int argc, char** argv) {
  orvane::platform::UseBinaryStandardOutput();
  const std::vector<std::string> args = orvane::platform::ProgramArguments(argc, argv);
  if (args.empty()) return 2;
  const std::string& what = args[0];
  if (what == "write" && args.size() == 2) {
    const long n = std::strtol(args[1].c_str(), nullptr, 10);
    for (long i = 0; i < n; ++i) std::putchar('0' + static_cast<int>(i % 10));
    return 0;
  }
  if (what == "exit" && args.size() == 2) return std::atoi(args[1].c_str());
  if (what == "env" && args.size() == 2) {
    const char* value = std::getenv(args[1].c_str());
    std::fputs(value != nullptr ? value : "unset", stdout);
    return 0;
  }
  if (what == "spin") {
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
  }
  if (what == "crash") {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
  }
  if (what == "args") {
    for (size_t i = 1; i < args.size(); ++i) std::printf("%s\n", args[i].c_str());
    return 0;
  }
  return 2;
}
