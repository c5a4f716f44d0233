// LoadBoard on the large board: in memory (the queries, the conversions and the centring
// pan) and from a real file through the board reader process.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "commands/LoadBoard.h"
#include "jetwriter/JetWriter.h"
#include "largeboard/LargeBoard.h"
#include "model/BoardQueries.h"
#include "model/ReadBoard.h"
#include "reader/BoardFileReader.h"
#include "reader/ReaderStream.h"
#include "reader/StreamBoard.h"
#include "render/NullSurface.h"
#include "support/QuietShell.h"

namespace orvane {
namespace {

using bench::QuietShell;

const Tables& Large() {
  static const Tables tables = bench::LargeBoardTables();
  return tables;
}

void BM_LoadBoard(benchmark::State& state) {
  NullSurface canvas(8895, 6135), navigator(1815, 1455);
  QuietShell shell;
  Tables fresh;  // what the reader hands over, made outside the timing
  Viewer v(canvas, navigator, shell,
           [&fresh](const std::string&) -> Result<Tables> { return std::move(fresh); });
  // LoadBoard checks that the file exists; its content comes from the tables above.
  const std::string path =
      (std::filesystem::temp_directory_path() / "orvane-bench-load.ovd").string();
  std::ofstream(path) << "stand-in";
  for (auto _ : state) {
    state.PauseTiming();
    fresh = Large();
    state.ResumeTiming();
    const LoadResult r = LoadBoard(v, path);
    if (!r.loaded) state.SkipWithError(r.error.c_str());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadBoard)->Unit(benchmark::kMillisecond);

// The large board as a real file, written once for the benchmarks that read it and
// removed when the program ends.
struct LargeBoardFile {
  LargeBoardFile() {
    const auto written = WriteJetFile(path, Large());
    if (!written) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), written.error().message.c_str());
      std::abort();
    }
  }
  ~LargeBoardFile() { std::filesystem::remove(path); }
  std::string path =
      (std::filesystem::temp_directory_path() / "orvane-bench-load-large.ovd").string();
};

const std::string& LargeFile() {
  static const LargeBoardFile file;
  return file.path;
}

Result<Tables> ReadLarge(const std::string& path) {
  ReaderOptions options;
  options.readerPath = DefaultReaderPath();
  return ReadBoardFile(path, options);
}

// The board reader process alone: start, read, decode the stream.
void BM_ReadBoardFile(benchmark::State& state) {
  for (auto _ : state) {
    auto tables = ReadLarge(LargeFile());
    if (!tables) state.SkipWithError(tables.error().message.c_str());
  }
}
BENCHMARK(BM_ReadBoardFile)->Unit(benchmark::kMillisecond);

// The viewer's side of the reader stream alone: decoding the large board's stream.
void BM_DecodeReaderStream(benchmark::State& state) {
  const std::string stream = EncodeTables(Large());
  for (auto _ : state) {
    auto tables = DecodeReaderStream(stream);
    if (!tables) state.SkipWithError(tables.error().message.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_DecodeReaderStream)->Unit(benchmark::kMillisecond);

// What the viewer does on File > Open: the reader process, then LoadBoard.
void BM_LoadBoardFile(benchmark::State& state) {
  NullSurface canvas(8895, 6135), navigator(1815, 1455);
  QuietShell shell;
  Viewer v(canvas, navigator, shell, ReadLarge);
  for (auto _ : state) {
    const LoadResult r = LoadBoard(v, LargeFile());
    if (!r.loaded) state.SkipWithError(r.error.c_str());
  }
}
BENCHMARK(BM_LoadBoardFile)->Unit(benchmark::kMillisecond);

// The large board at scale k (1 or 8), made once per process.
const Tables& LargeAt(int scale) {
  static const Tables one = bench::LargeBoardTables(1);
  static const Tables eight = bench::LargeBoardTables(8);
  return scale == 8 ? eight : one;
}

const ReadSettings kWindow{8895, 6135};

// The viewer's side of a load before this one pass: the stream decoded into tables, then
// the eight queries over them (ReadBoard), the tables freed at the end.
void BM_DecodeThenReadBoard(benchmark::State& state) {
  const std::string stream = EncodeTables(LargeAt(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto tables = DecodeReaderStream(stream);
    if (!tables) state.SkipWithError(tables.error().message.c_str());
    benchmark::DoNotOptimize(ReadBoard(*tables, "large.ovd", kWindow));
  }
}
BENCHMARK(BM_DecodeThenReadBoard)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// What a load does now: the stream read into the seven arrays in one pass.
void BM_ReadStreamBoard(benchmark::State& state) {
  const auto source = StreamBoardSource(EncodeTables(LargeAt(static_cast<int>(state.range(0)))));
  for (auto _ : state) benchmark::DoNotOptimize(source->Read("large.ovd", kWindow));
}
BENCHMARK(BM_ReadStreamBoard)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The viewer's side of a load whole: the stream decoded into the seven arrays in its one
// pass and read at the load's scale; at 1 and 8 times, the row blocks decoded on the
// threads the machine spares (0) or in sequence (1).
void BM_StreamOnePass(benchmark::State& state) {
  const std::string stream = EncodeTables(LargeAt(static_cast<int>(state.range(0))));
  StreamLimits limits;
  limits.decodeThreads = static_cast<unsigned>(state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(StreamBoardSource(stream, limits)->Read("large.ovd", kWindow));
}
BENCHMARK(BM_StreamOnePass)
    ->ArgsProduct({{1, 8}, {0, 1}})
    ->ArgNames({"scale", "threads"})
    ->Unit(benchmark::kMillisecond);

void BM_Query(benchmark::State& state, std::string_view query) {
  for (auto _ : state) benchmark::DoNotOptimize(RunBoardQuery(Large(), query));
}
BENCHMARK_CAPTURE(BM_Query, TopPins, kTopPinsQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Query, TopParts, kTopPartsQuery)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Query, TopNails, kTopNailsQuery)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
