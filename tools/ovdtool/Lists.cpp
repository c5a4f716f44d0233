// ovdtool lists FILE.ovd DIR: the board's parts, nets and nails as the lists window shows
// them, in the board's order: parts.csv (one row per part box), nets.csv (one per net) and
// nails.csv (one per nail).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>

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

bool WriteList(const std::filesystem::path& path, const BoardList& list) {
  std::vector<uint32_t> rows(list.RowCount());
  std::iota(rows.begin(), rows.end(), 0u);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << ListCsv(list, rows);
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int Lists(const Args& args) {
  if (args.size() != 2 || args[0].rfind("--", 0) == 0 || args[1].rfind("--", 0) == 0) {
    std::fputs(kListsUsage, stderr);
    return kUsage;
  }
  ToolBoard board;
  const LoadResult result = board.Load(args[0]);
  if (!result.loaded) {
    const std::string json = LoadInfoJson(args[0], board, result, false);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return kFailed;
  }
  const std::filesystem::path dir = platform::PathOf(args[1]);
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  const BoardIndex index(board.v.board);
  for (const ListFile& file : kListFiles) {
    if (error || !WriteList(dir / file.name, BoardList(file.kind, board.v.board, index))) {
      std::fprintf(stderr, "ovdtool lists: cannot write %s\n",
                   platform::PathText(dir / file.name).c_str());
      return kFailed;
    }
  }
  return kOk;
}

}  // namespace orvane::ovdtool
