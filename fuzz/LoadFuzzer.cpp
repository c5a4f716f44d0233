// Fuzz target: the viewer's whole side of a board load. The input is decoded as the
// reader's stream; whatever tables come out go through the eight queries and LoadBoard on
// a canvas that draws nothing. A load that fails must leave the board shown before it as
// it was.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commands/LoadBoard.h"
#include "reader/BoardSchema.h"
#include "reader/ReaderStream.h"
#include "render/NullSurface.h"
#include "support/QuietShell.h"

namespace {

using namespace orvane;

// LoadBoard checks that the file exists; its tables come from the input. Removed when the
// process ends.
struct StandIn {
  StandIn()
      : path((std::filesystem::temp_directory_path() /
              ("orvane-fuzz-load-" + std::to_string(getpid()) + ".ovd"))
                 .string()) {
    std::ofstream(path) << "stand-in";
  }
  ~StandIn() { std::remove(path.c_str()); }
  std::string path;
};

const std::string& StandInFile() {
  static const StandIn file;
  return file.path;
}

// A board to be shown before each load: its second outline point marks it.
Result<Tables> PreviousBoard() {
  Table layout = EmptyLayoutTable();
  layout.rows = {{0.0, 0.0, 0.0}, {7.0, 3.0, 0.0}};
  return Tables{layout, EmptyPinTable(), EmptyNailTable()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NullSurface canvas(8895, 6135), navigator(1815, 1455);
  bench::QuietShell shell;
  Result<Tables> next = PreviousBoard();
  Viewer v(canvas, navigator, shell, [&next](const std::string&) { return std::move(next); });
  if (!LoadBoard(v, StandInFile()).loaded) std::abort();
  const double shownX = v.board.Outline.at(1).X;
  const int32_t shownScale = v.view.BoardScale;

  next = DecodeReaderStream(std::string_view(reinterpret_cast<const char*>(data), size));
  const LoadResult result = LoadBoard(v, StandInFile());
  if (!result.loaded && (result.error.empty() || v.board.Outline.size() != 2 ||
                         v.board.Outline[1].X != shownX || v.view.BoardScale != shownScale)) {
    std::fputs("a failed load changed the board shown or said nothing\n", stderr);
    std::abort();
  }
  return 0;
}
