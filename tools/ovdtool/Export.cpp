// ovdtool export: the three tables of a board file as CSV files that make reads back.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Csv.h"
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

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int Export(const Args& args) {
  if (args.size() != 2) {
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  const std::string& file = args[0];
  const std::filesystem::path dir = platform::PathOf(args[1]);
  // The board file is read by the reader process, never by libmdb in this one.
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  auto tables = ReadBoardFile(file, options);
  if (!tables) return Fail(file + ": " + tables.error().message);
  for (const char* name : kBoardTables)
    if (!FindTable(*tables, name)) return Fail(file + " has no table " + name);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return Fail("cannot make the folder " + dir.string());
  for (const char* name : kBoardTables) {
    const auto path = dir / (std::string(name) + ".csv");
    if (!WriteText(path, CsvText(*FindTable(*tables, name))))
      return Fail("cannot write " + path.string());
  }
  return kOk;
}

}  // namespace orvane::ovdtool
