#include "support/LargeBoardView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "largeboard/LargeBoard.h"
#include "commands/LoadBoard.h"
#include "render/WindowLayout.h"

namespace orvane::bench {

namespace {

constexpr QSize kCanvasPixels{1920, 1080};
constexpr double kTwipsPerPixel = 15;  // 96 DPI

QSize NavigatorPixels() {
  const auto placed = PlaceNavigator(kCanvasTop, kCanvasPixels.width() * kTwipsPerPixel,
                                     kCanvasPixels.height() * kTwipsPerPixel,
                                     kNavigatorDesignHeight);
  return {static_cast<int>(*placed.width / kTwipsPerPixel),
          static_cast<int>(*placed.height / kTwipsPerPixel)};
}

}  // namespace

LargeBoardView::LargeBoardView()
    : canvas(kCanvasPixels), navigator(NavigatorPixels()),
      v(canvas, navigator, shell, [](const std::string&) -> Result<Tables> {
        return LargeBoardTables();
      }) {
  navigator.SetForeColour({255, 255, 255});
}

std::unique_ptr<LargeBoardView> LoadLargeBoardView() {
  auto view = std::make_unique<LargeBoardView>();
  // LoadBoard checks that the file exists; the tables come from the generator.
  const auto path = std::filesystem::temp_directory_path() / "orvane-bench-large.ovd";
  std::ofstream(path) << "stand-in";
  const LoadResult loaded = LoadBoard(view->v, path.string());
  std::filesystem::remove(path);
  if (!loaded.loaded) {
    std::fprintf(stderr, "the large board did not load: %s\n", loaded.error.c_str());
    std::abort();
  }
  return view;
}

}  // namespace orvane::bench
