// ovdtool export: the three tables of a board file as CSV files that make reads back.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Csv.h"
#include "Output.h"
#include "Subcommands.h"
#include "model/ValueText.h"
#include "platform/Paths.h"
#include "reader/BoardFileReader.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kUsageText = "usage: ovdtool export FILE.ovd DIR\n";
constexpr const char* kBoardTables[] = {"layout", "pin", "Nail"};

int Fail(const std::string& message) {
  std::fprintf(stderr, "ovdtool export: %s\n", message.c_str());
  return kFailed;
}

const Table* FindTable(const Tables& tables, const std::string& name) {
  for (const auto& table : tables)
    if (EqualsIgnoringCase(table.name, name)) return &table;
  return nullptr;
}

}  // namespace

int Export(const Args& args) {
  const bool option = std::any_of(args.begin(), args.end(),
                                  [](const std::string& a) { return a.rfind("--", 0) == 0; });
  if (args.size() != 2 || option) return PrintUsage(kUsageText, AsksForHelp(args));
  const std::string& file = args[0];
  const std::filesystem::path dir = platform::PathOf(args[1]);
  // The board file is read by the reader process, never in this one.
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  auto tables = ReadBoardFile(file, options);
  if (!tables) return Fail(file + ": " + tables.error().message);
  for (const char* name : kBoardTables)
    if (!FindTable(*tables, name)) return Fail(file + " has no table " + name);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return Fail("cannot make the folder " + dir.string() + ": " + error.message());
  for (const char* name : kBoardTables) {
    const auto path = dir / (std::string(name) + ".csv");
    if (const auto why =
            WriteWholeFile(platform::PathText(path), CsvText(*FindTable(*tables, name))))
      return Fail("cannot write " + path.string() + ": " + *why);
  }
  return kOk;
}

}  // namespace orvane::ovdtool
