#include "qt/lists/ListsPlace.h"

#include <algorithm>

namespace orvane {

namespace {

// A column of the screen from x, width wide, from top down to the screen's bottom, at most
// height high.
QRect Column(const QRect& screen, int x, int width, int top, int height) {
  const int y = std::max(top, screen.top());
  return QRect(x, y, width, std::min(height, screen.bottom() + 1 - y));
}

}  // namespace

QRect ListsPlace(const QRect& screen, const MainWindowPlaces& main, QSize wanted, int least) {
  const int width = std::min(wanted.width(), screen.width());
  const int roomRight = screen.right() - main.frame.right();
  const int roomLeft = main.frame.left() - screen.left();
  if (roomRight >= std::min(width, least))
    return Column(screen, main.frame.right() + 1, std::min(width, roomRight), main.frame.top(),
                  wanted.height());
  if (roomLeft >= std::min(width, least)) {
    const int shown = std::min(width, roomLeft);
    return Column(screen, main.frame.left() - shown, shown, main.frame.top(), wanted.height());
  }
  const int right = std::min(main.canvas.right(), screen.right());
  int left = right + 1 - width;
  if (!main.navigator.isEmpty()) left = std::max(left, main.navigator.right() + 1);
  const int top = main.canvas.top();
  const int bottom = std::min(main.canvas.bottom(), screen.bottom());
  return QRect(left, top, right + 1 - left, std::max(bottom + 1 - top, 0));
}

}  // namespace orvane
