// fuzz-seeds DIR: writes the seeds of the fuzz targets. DIR/files gets board files (the
// small board, a board of many pages, one with a memo, boards with moved rows and every
// file of the bad-file table), DIR/streams the reader's streams of good and bad tables, of
// an error and of a table an error cuts short, DIR/walks each board file with the layouts of its
// tables, for the walk; DIR/gencad and DIR/ipc356 CAD files of our own making in each unit, whole
// and cut short, the whole ones in DIR/files too.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "WalkInput.h"
#include "badfiles/BadBoards.h"
#include "jet/JetTables.h"
#include "jetwriter/JetWriter.h"
#include "reader/ReaderStream.h"
#include "reader/StreamFormat.h"
#include "support/BoardFiles.h"
#include "support/CadFiles.h"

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

// The file our writer makes of the tables with the rows moved.
std::string MovedRowBoard(const orvane::Tables& tables, const orvane::WriteOptions& options) {
  const fs::path path = fs::temp_directory_path() / "orvane-seed-moved.ovd";
  const auto written = orvane::WriteJetFile(path.string(), tables, options);
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  fs::remove(path);
  if (!written) {
    std::fprintf(stderr, "fuzz-seeds: %s\n", written.error().message.c_str());
    std::exit(1);
  }
  return bytes;
}

// The layouts of the board tables of a sound file, as the reader reads them (which it must
// never be asked to do for a bad file: some make it loop).
std::vector<orvane::BoardTableLayout> LayoutsOf(const std::string& bytes) {
  const fs::path path = fs::temp_directory_path() / "orvane-seed-layouts.ovd";
  Put(path, bytes);
  auto layouts = orvane::ReadBoardTableLayouts(path.string());
  fs::remove(path);
  if (!layouts) {
    std::fprintf(stderr, "fuzz-seeds: %s\n", layouts.error().message.c_str());
    std::exit(1);
  }
  return *layouts;
}

// A stream whose table of 1100 rows the reader's error cuts short after its first piece
// of 1024, made by hand as no small board's encoder sends a piece before its table ends.
std::string CutShortStream() {
  std::string s;
  auto u = [&s](uint64_t v, int n) {
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto str = [&](std::string_view text) { u(text.size(), 4), s.append(text); };
  s.append(orvane::stream::kMagic), u(orvane::stream::kVersion, 1);
  s.push_back(orvane::stream::kTableTag), str("Nail"), u(1, 4), str("Nail"), u(10, 1), u(1100, 4);
  s.push_back(orvane::stream::kPieceTag), u(orvane::stream::kPieceRows, 4);
  for (uint64_t r = 0; r < orvane::stream::kPieceRows; ++r)
    u(orvane::stream::kTextKind, 1), str("N");
  s.push_back(orvane::stream::kErrorTag), str("page 9 of table Nail is damaged");
  s.push_back(orvane::stream::kEndTag), u(1, 4), u(orvane::stream::kPieceRows, 8);
  return s;
}

// The CAD seeds: each file whole (also among the reader's files) and cut in half.
void PutCadSeeds(const fs::path& root) {
  const fs::path gencad = root / "gencad", ipc = root / "ipc356";
  fs::create_directories(gencad), fs::create_directories(ipc);
  size_t n = 0;
  auto put = [&](const fs::path& dir, const std::string& name, const std::string& text) {
    Put(dir / SeedName(n, name), text);
    Put(root / "files" / SeedName(n, name), text);
    Put(dir / SeedName(n++, name + " cut"), text.substr(0, text.size() / 2));
  };
  for (const char* units : {"INCH", "THOU", "MM", "MM100", "USER 1000", "USERMM 100"})
    put(gencad, std::string("gencad ") + units, orvane::test::SmallGenCad(units));
  for (const char* units : {"CUST 0", "CUST 1", "CUST 2", "SI"})
    put(ipc, std::string("ipc ") + units, orvane::test::SmallIpc356(units));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane;
  if (argc != 2) {
    std::fputs("usage: fuzz-seeds DIR\n", stderr);
    return 2;
  }
  const fs::path files = fs::path(argv[1]) / "files", streams = fs::path(argv[1]) / "streams",
                 walks = fs::path(argv[1]) / "walks";
  for (const auto& dir : {files, streams, walks}) fs::create_directories(dir);
  std::vector<std::pair<std::string, Tables>> boards = {{"small board", test::SmallBoard()},
                                                        {"many nails", test::ManyNailBoard()}};
  for (test::BadTables& bad : test::BadBoardTables())
    boards.emplace_back(bad.name, std::move(bad.tables));
  size_t n = 0;
  for (const auto& [name, tables] : boards)
    Put(streams / SeedName(n++, name), EncodeTables(tables));
  Put(streams / SeedName(n++, "error"), EncodeError("the file is damaged"));
  Put(streams / SeedName(n++, "table cut short"), CutShortStream());
  // The sound files, each walked with its own layouts; the bad ones, made from boards of
  // the usual tables, with those of the small board.
  std::vector<std::pair<std::string, std::string>> sound = {
      {"memo", test::MemoBoard()},
      {"moved nails",
       MovedRowBoard(test::ManyNailBoard(), {{{"Nail", 5, false}, {"Nail", 1100, true}}})},
      {"moved points and pins",
       MovedRowBoard(test::ManyRowBoard(),
                     {{{"layout", 150, false}, {"pin", 600, true}, {"pin", 70, false}}})},
  };
  for (size_t b = 0; b < 2; ++b)
    sound.emplace_back(boards[b].first, test::BoardBytes(boards[b].second));
  for (const auto& [name, bytes] : sound) {
    const std::string seed = SeedName(n++, name);
    Put(files / seed, bytes);
    Put(walks / seed, fuzz::EncodeWalkInput(LayoutsOf(bytes), bytes));
  }
  const auto usual = LayoutsOf(test::BoardBytes(test::SmallBoard()));
  for (const test::BadBoard& bad : test::BadBoards()) {
    const std::string seed = SeedName(n++, bad.name);
    Put(files / seed, bad.bytes);
    Put(walks / seed, fuzz::EncodeWalkInput(usual, bad.bytes));
  }
  PutCadSeeds(argv[1]);
  return 0;
}
