/*
 * Builds a viewer whose file loads go through the reader options held beside it.
 */
#include "ToolBoard.h"

namespace orvane::ovdtool {

namespace {

constexpr float kNavigatorWidth = 1815, kNavigatorHeight = 1455;

}  // namespace

ToolBoard::ToolBoard(float width, float height)
    : canvas(width, height),
      navigator(kNavigatorWidth, kNavigatorHeight),
      v(canvas, navigator, shell,
        [this](const std::string& path) { return ReadBoardFileForLoad(path, reader); }) {
  // The lambda given to v captures this, so later loads see these settings.
  reader.readerPath = DefaultReaderPath();
  reader.keepResponsive = [this] { shell.KeepResponsive(); };
}

}  // namespace orvane::ovdtool
