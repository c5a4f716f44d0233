// The CAD readers on the large board written as a GenCAD file (1 and 8 times): the text read
// into a board in memory, and the file opened as File > Open opens it, through the board
// reader process and LoadBoard. The records counter is the file's lines a second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "LargeGenCad.h"
#include "cad/CadFile.h"
#include "commands/LoadBoard.h"
#include "reader/BoardFileReader.h"
#include "render/NullSurface.h"
#include "support/QuietShell.h"

namespace orvane {
namespace {

const bench::GenCadText& LargeAt(int scale) {
  static const bench::GenCadText one = bench::LargeGenCad(1);
  static const bench::GenCadText eight = bench::LargeGenCad(8);
  return scale == 8 ? eight : one;
}

void Count(benchmark::State& state, const bench::GenCadText& file) {
  state.counters["records"] = benchmark::Counter(double(file.records) * double(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.text.size()));
}

void BM_ReadGenCad(benchmark::State& state) {
  const bench::GenCadText& file = LargeAt(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto board = ReadCadBytes(file.text, "large.cad");
    if (!board) state.SkipWithError(board.error().message.c_str());
    benchmark::DoNotOptimize(board);
  }
  Count(state, file);
}
BENCHMARK(BM_ReadGenCad)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The file written once per scale, removed when the program ends.
struct GenCadFile {
  explicit GenCadFile(int scale)
      : path((std::filesystem::temp_directory_path() /
              ("orvane-bench-import-" + std::to_string(scale) + ".cad"))
                 .string()) {
    std::ofstream(path, std::ios::binary) << LargeAt(scale).text;
  }
  ~GenCadFile() { std::filesystem::remove(path); }
  std::string path;
};

const std::string& FileAt(int scale) {
  static const GenCadFile one(1), eight(8);
  return scale == 8 ? eight.path : one.path;
}

// As the viewer reads a board for a load: the reader's stream read into the board in one pass.
Result<BoardFile> ReadThroughReader(const std::string& path) {
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  return ReadBoardFileForLoad(path, options);
}

// What File > Open does with the file: the reader process, then LoadBoard.
void BM_OpenGenCadFile(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  NullSurface canvas(8895, 6135), navigator(1815, 1455);
  bench::QuietShell shell;
  Viewer v(canvas, navigator, shell, ReadThroughReader);
  const std::string& path = FileAt(scale);
  for (auto _ : state) {
    const LoadResult r = LoadBoard(v, path);
    if (!r.loaded) state.SkipWithError(r.error.c_str());
  }
  Count(state, LargeAt(scale));
}
// Most of the work is the reader process's: the rates are per second of wall-clock time.
BENCHMARK(BM_OpenGenCadFile)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
