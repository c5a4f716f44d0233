// fuzz-seeds DIR: writes the seeds of the fuzz targets. DIR/files gets board files (the
// small board, a board of many pages, one with a memo and every file of the bad-file table),
// DIR/streams the reader's streams of good and bad tables and of an error.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "badfiles/BadBoards.h"
#include "reader/ReaderStream.h"
#include "support/BoardFiles.h"

namespace {

namespace fs = std::filesystem;

// A file name of its own for each seed.
std::string SeedName(size_t index, const std::string& name) {
  std::string out = std::to_string(100 + index) + "-";
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  return out;
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  if (argc != 2) {
    std::fputs("usage: fuzz-seeds DIR\n", stderr);
    return 2;
  }
  const fs::path files = fs::path(argv[1]) / "files", streams = fs::path(argv[1]) / "streams";
  fs::create_directories(files);
  fs::create_directories(streams);
  std::vector<std::pair<std::string, Tables>> boards = {{"small board", test::SmallBoard()},
                                                        {"many nails", test::ManyNailBoard()}};
  for (test::BadTables& bad : test::BadBoardTables())
    boards.emplace_back(bad.name, std::move(bad.tables));
  size_t n = 0;
  for (const auto& [name, tables] : boards) {
    Put(streams / SeedName(n++, name), EncodeTables(tables));
    if (n <= 2) Put(files / SeedName(n, name), test::BoardBytes(tables));
  }
  Put(streams / SeedName(n++, "error"), EncodeError("the file is damaged"));
  Put(files / SeedName(n++, "memo"), test::MemoBoard());
  for (const test::BadBoard& bad : test::BadBoards())
    Put(files / SeedName(n++, bad.name), bad.bytes);
  return 0;
}
