// Where the lists window opens for main windows of every size and place on a screen.

#include "qt/lists/ListsPlace.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

const QRect kScreen(0, 0, 1920, 1080);
constexpr QSize kWanted(640, 640);
constexpr int kLeast = 400;

struct PlaceCase {
  const char* name;
  MainWindowPlaces main;
  QRect expected;
};

// A main window of 1000 by 800 at the left, the right, in the middle; the screen filled,
// with the navigator shown or hidden, and one with a canvas narrower than the window.
const PlaceCase kCases[] = {
    {"room on the right",
     {{0, 0, 1000, 800}, {0, 60, 1000, 700}, {0, 60, 200, 150}},
     {1000, 0, 640, 640}},
    {"room on the left only",
     {{1280, 100, 640, 800}, {1280, 160, 640, 700}, {}},
     {640, 100, 640, 640}},
    {"a narrower room still taken",
     {{0, 0, 1450, 800}, {0, 60, 1450, 700}, {}},
     {1450, 0, 470, 640}},
    {"low on the screen: cut at its bottom",
     {{0, 600, 1000, 400}, {0, 660, 1000, 300}, {}},
     {1000, 600, 640, 480}},
    {"screen filled: over the canvas's right",
     {kScreen, {0, 60, 1920, 980}, {0, 60, 300, 200}},
     {1280, 60, 640, 980}},
    {"screen filled, wide navigator: clear of it",
     {kScreen, {0, 60, 1920, 980}, {0, 60, 1500, 900}},
     {1500, 60, 420, 980}},
};

TEST(ListsPlace, BesideTheMainWindowElseOverTheCanvasClearOfTheNavigator) {
  for (const PlaceCase& c : kCases) {
    const QRect placed = ListsPlace(kScreen, c.main, kWanted, kLeast);
    EXPECT_EQ(placed, c.expected) << c.name;
    EXPECT_TRUE(kScreen.contains(placed)) << c.name;
    EXPECT_FALSE(placed.intersects(c.main.navigator)) << c.name;
    // Never over the menu and the controls above the canvas.
    const QRect aboveCanvas(c.main.frame.left(), c.main.frame.top(), c.main.frame.width(),
                            c.main.canvas.top() - c.main.frame.top());
    EXPECT_FALSE(placed.intersects(aboveCanvas)) << c.name;
  }
}

}  // namespace
}  // namespace orvane
