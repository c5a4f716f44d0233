#pragma once
// The subcommands of ovdtool. Each takes the arguments after its name and returns the
// process exit code: 0 success, 1 the file could not be handled, 2 bad usage.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace orvane::ovdtool {

using Args = std::vector<std::string>;

inline constexpr int kOk = 0, kFailed = 1, kUsage = 2;

// Whether the arguments ask for the usage text ("--help" or "-h").
inline bool AsksForHelp(const Args& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// The usage text: asked for, on standard output with exit code 0; after bad usage, on
// standard error with exit code 2.
inline int PrintUsage(const char* usage, bool asked) {
  std::fputs(usage, asked ? stdout : stderr);
  return asked ? kOk : kUsage;
}

int Make(const Args& args);            // make OUT.ovd --layout L.csv --pin P.csv --nail N.csv
int Export(const Args& args);          // export FILE.ovd DIR
int Info(const Args& args);            // info FILE.ovd [--canvas W,H] [--records]
int Render(const Args& args);          // render FILE.ovd OUT.png [--size W,H] [commands...]
int Report(const Args& args);          // report FILE.ovd [--json] [--csv DIR] [--spacing D]
int Lists(const Args& args);           // lists FILE.ovd DIR
int TablesOf(const Args& args);        // tables FILE
int Dump(const Args& args);            // dump FILE TABLE [--json]
int Diff(const Args& args);            // diff OLD.ovd NEW.ovd [--json] [--csv DIR] [--tolerance D]
int Convert(const Args& args);         // convert IN OUT.ovd (a GenCAD or IPC-D-356 file)
int MeasureBetween(const Args& args);  // measure FILE FROM TO [--unit file|inch|mil|mm]

}  // namespace orvane::ovdtool
