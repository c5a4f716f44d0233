// ovdtool make: a board file from three CSV tables.

#include <cstdio>
#include <map>

#include "Csv.h"
#include "Subcommands.h"
#include "jetwriter/JetWriter.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kUsageText =
    "usage: ovdtool make OUT.ovd --layout L.csv --pin P.csv --nail N.csv\n";

// The option that names each table's CSV file, with the table's name in the board file.
struct TableOption {
  const char* option;
  const char* table;
};
constexpr TableOption kTableOptions[] = {
    {"--layout", "layout"}, {"--pin", "pin"}, {"--nail", "Nail"}};

struct MakeArgs {
  std::string out;
  std::map<std::string, std::string> csvByOption;
};

// The output path and one CSV file per option; false on anything else.
bool ParseArgs(const Args& args, MakeArgs& parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      if (!parsed.out.empty()) return false;
      parsed.out = arg;
      continue;
    }
    bool known = false;
    for (const auto& o : kTableOptions) known = known || arg == o.option;
    if (!known || i + 1 == args.size() || parsed.csvByOption.count(arg)) return false;
    parsed.csvByOption[arg] = args[++i];
  }
  return !parsed.out.empty() && parsed.csvByOption.size() == std::size(kTableOptions);
}

}  // namespace

int Make(const Args& args) {
  MakeArgs parsed;
  if (!ParseArgs(args, parsed) || AsksForHelp(args))
    return PrintUsage(kUsageText, AsksForHelp(args));
  Tables tables;
  for (const auto& o : kTableOptions) {
    auto table = ReadCsvTable(parsed.csvByOption[o.option], o.table);
    if (!table) {
      std::fprintf(stderr, "ovdtool make: %s\n", table.error().message.c_str());
      return kFailed;
    }
    tables.push_back(std::move(*table));
  }
  auto written = WriteJetFile(parsed.out, tables);
  if (!written) {
    std::fprintf(stderr, "ovdtool make: %s\n", written.error().message.c_str());
    return kFailed;
  }
  return kOk;
}

}  // namespace orvane::ovdtool
