// ovdtool lists FILE.ovd DIR: the board's parts, nets and nails as the lists window shows
// them, in the board's order: parts.csv (one row per part box), nets.csv (one per net) and
// nails.csv (one per nail).

#include <cstdio>
#include <filesystem>
#include <numeric>

#include "Output.h"
#include "Subcommands.h"
#include "ToolBoard.h"
#include "platform/Paths.h"
#include "report/BoardLists.h"

namespace orvane::ovdtool {

namespace {

constexpr const char* kListsUsage = "usage: ovdtool lists FILE.ovd DIR\n";

struct ListFile {
  ListKind kind;
  const char* name;
};

constexpr ListFile kListFiles[] = {
    {ListKind::Parts, "parts.csv"}, {ListKind::Nets, "nets.csv"}, {ListKind::Nails, "nails.csv"}};

std::optional<std::string> WriteList(const std::filesystem::path& path, const BoardList& list) {
  std::vector<uint32_t> rows(list.RowCount());
  std::iota(rows.begin(), rows.end(), 0u);
  return WriteWholeFile(platform::PathText(path), ListCsv(list, rows));
}

}  // namespace

int Lists(const Args& args) {
  if (args.size() != 2 || args[0].rfind("--", 0) == 0 || args[1].rfind("--", 0) == 0)
    return PrintUsage(kListsUsage, AsksForHelp(args));
  ToolBoard board;
  const LoadResult result = board.Load(args[0]);
  if (!result.loaded) {
    const std::string json = LoadInfoJson(args[0], board, result, false);
    Print(json);
    (void)OutputWritten("lists");  // a failure either way
    return kFailed;
  }
  const std::filesystem::path dir = platform::PathOf(args[1]);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "ovdtool lists: cannot make the folder %s: %s\n",
                 platform::PathText(dir).c_str(), error.message().c_str());
    return kFailed;
  }
  const BoardIndex index(board.v.board);
  for (const ListFile& file : kListFiles) {
    if (const auto why = WriteList(
            dir / file.name, BoardList(file.kind, board.v.board, index, board.v.view.Frame))) {
      std::fprintf(stderr, "ovdtool lists: cannot write %s: %s\n",
                   platform::PathText(dir / file.name).c_str(), why->c_str());
      return kFailed;
    }
  }
  return kOk;
}

}  // namespace orvane::ovdtool
