/*
 * Sets up a viewer whose board reader is replaced by a lookup in a table cache, so LoadBoard runs
 * its usual course on generated tables. The first view of a scale pays for the generation, later
 * ones reuse it.
 */
#include "support/LargeBoardView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "commands/LoadBoard.h"
#include "largeboard/LargeBoard.h"
#include "render/WindowLayout.h"

namespace orvane::bench {

namespace {

constexpr QSize kCanvasPixels{1920, 1080};
constexpr double kTwipsPerPixel = 15;  // 96 DPI

// The placement works in twips, so the canvas goes in as 28,800 x 16,200 and the result is divided
// by 15 again, dropping fractions.
QSize NavigatorPixels() {
  const auto placed =
      PlaceNavigator(kCanvasTop, kCanvasPixels.width() * kTwipsPerPixel,
                     kCanvasPixels.height() * kTwipsPerPixel, kNavigatorDesignHeight);
  return {static_cast<int>(*placed.width / kTwipsPerPixel),
          static_cast<int>(*placed.height / kTwipsPerPixel)};
}

}  // namespace

// The boards of 8 times the area take a while to generate: each scale is made once.
const Tables& LargeBoardTablesAt(int scale) {
  static std::map<int, Tables> made;
  auto found = made.find(scale);
  // Looked up first because emplace would run the generator even for a scale already present. Map
  // entries stay in place, so references returned earlier remain valid.
  if (found == made.end()) found = made.emplace(scale, LargeBoardTables(scale)).first;
  return found->second;
}

LargeBoardView::LargeBoardView(int scale)
    : canvas(kCanvasPixels),
      navigator(NavigatorPixels()),
      v(canvas, navigator, shell,
        [scale](const std::string&) -> Result<Tables> { return LargeBoardTablesAt(scale); }) {
  navigator.SetForeColour({255, 255, 255});
}

std::unique_ptr<LargeBoardView> LoadLargeBoardView(int scale) {
  auto view = std::make_unique<LargeBoardView>(scale);
  // LoadBoard checks that the file exists; the tables come from the generator.
  const auto path = std::filesystem::temp_directory_path() / "orvane-bench-large.ovd";
  std::ofstream(path) << "stand-in";
  const LoadResult loaded = LoadBoard(view->v, path.string());
  // Removed before the result is checked, so a failed load leaves no file behind.
  std::filesystem::remove(path);
  if (!loaded.loaded) {
    std::fprintf(stderr, "the large board did not load: %s\n", loaded.error.c_str());
    std::abort();
  }
  return view;
}

void AtBoardScales(benchmark::internal::Benchmark* b) {
  b->ArgName("scale")->Arg(1)->Arg(8);
}

}  // namespace orvane::bench
