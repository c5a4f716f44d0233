#include "commands/LoadBoard.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "LoadRig.h"
#include "view/Turn.h"

namespace orvane {
namespace {

using test::LayoutTable;
using test::LoadRig;
using test::NailTable;
using test::PinTable;
using test::SmallBoard;

// Everything a load may change, in exact digits, to compare two states of a viewer.
std::string State(const LoadRig& rig) {
  const Viewer& v = rig.v;
  std::string s;
  auto add = [&s](double x) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a ", x);
    s += buffer;
  };
  for (double x : {double(v.view.ShowTop), double(v.view.BoardScale), v.view.CentreX,
                   v.view.CentreY, v.view.ExtentX, v.view.ExtentY})
    add(x);
  for (const auto& p : v.board.Outline) add(p.X), add(p.Y), add(p.R);
  for (const auto* pins : {&v.board.TopPins, &v.board.BottomPins})
    for (const auto& p : *pins)
      add(p.X), add(p.Y), add(p.Pin), add(p.Layer), s += p.Name + p.Part + p.Net;
  for (const auto* parts : {&v.board.TopParts, &v.board.BottomParts})
    for (const auto& p : *parts) add(p.X1), add(p.Y1), add(p.X2), add(p.Y2), s += p.Name;
  for (const auto* nails : {&v.board.TopNails, &v.board.BottomNails})
    for (const auto& n : *nails) add(n.X), add(n.Y), s += n.Nail + n.Type + n.Grid + n.NetName;
  return s + rig.shell.sideCaption + "|" + rig.shell.windowCaption + "|" + rig.shell.status;
}

std::vector<std::string> Texts(const test::FakeShell& shell) {
  std::vector<std::string> texts;
  for (const auto& m : shell.messages) {
    EXPECT_EQ(m.icon, MessageIcon::Critical) << m.text;
    texts.push_back(m.text);
  }
  return texts;
}

TEST(LoadBoard, FitsAndCentresTheWorkedExample) {
  LoadRig rig;
  const LoadResult result = rig.Load(SmallBoard());
  ASSERT_TRUE(result.loaded) << result.error;
  const Viewer& v = rig.v;
  EXPECT_EQ(v.view.BoardScale, 81);
  EXPECT_EQ(v.view.ExtentX, 100);
  EXPECT_EQ(v.view.ExtentY, 6000.0 / 90);
  EXPECT_EQ(v.view.CentreX, 4050 + 450);
  EXPECT_EQ(v.view.CentreY, -2025 + 5025);
  EXPECT_EQ(v.board.Outline[0].X, 450);  // file point (0, 0)
  EXPECT_EQ(v.board.Outline[0].Y, 5025);
  EXPECT_EQ(v.board.Outline[2].X, 8550);  // file point (100, 50)
  EXPECT_EQ(v.board.Outline[2].Y, 975);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_TRUE(rig.shell.messages.empty());
  EXPECT_EQ(rig.shell.pointerChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(rig.shell.sideCaption, "TOP");
  EXPECT_EQ(rig.shell.windowCaption, rig.path);
  EXPECT_TRUE(rig.shell.enabled);
  EXPECT_EQ(rig.shell.canvasFocusCount, 1);
  // Drawn after the centring: the board on the canvas, the thumbnail (k = 5) kept.
  EXPECT_FALSE(rig.canvas.Calls(test::RecordingSurface::Op::Clear).empty());
  EXPECT_TRUE(rig.shell.navigatorVisible);
  const auto lines = rig.navigator.Calls(test::RecordingSurface::Op::Line);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0].x1, 90);  // 450 / 5
  EXPECT_EQ(lines[0].y1, 1005);
  EXPECT_NE(v.view.NavigatorImage, nullptr);
}

TEST(LoadBoard, RoundsTheFitHalfToEvenBeforeAndAfterTheMargin) {
  const struct {
    float W, H;
    double width, height;  // of the outline, from (0, 0)
    int32_t scale;
    double extentX, extentY;
  } cases[] = {
      {25, 1000, 10, 10, 2, 12.5, 500},  // s 2.5 -> 2, then 1.8 -> 2
      {35, 1000, 10, 10, 4, 8.75, 250},  // s 3.5 -> 4, then 3.6 -> 4
      {50, 1000, 10, 10, 4, 10, 200},    // s 5, then 4.5 -> 4
      {1000, 25, 10, 10, 2, 500, 12.5},  // the height limits
      {9000, 6000, 100, 50, 81, 100, 6000.0 / 90},
  };
  for (const auto& c : cases) {
    LoadRig rig(c.W, c.H);
    ASSERT_TRUE(
        rig.Load({LayoutTable({{0, 0}, {c.width, c.height}}), PinTable({}), NailTable({})}).loaded);
    EXPECT_EQ(rig.v.view.BoardScale, c.scale) << c.W << "x" << c.H;
    EXPECT_EQ(rig.v.view.ExtentX, c.extentX) << c.W << "x" << c.H;
    EXPECT_EQ(rig.v.view.ExtentY, c.extentY) << c.W << "x" << c.H;
  }
}

TEST(LoadBoard, PartMarginIsTakenInSinglePrecision) {
  LoadRig rig;
  ASSERT_TRUE(rig.Load({LayoutTable({{0, 0}, {100, 50}}),
                        PinTable({{40, 20, 1, "1", "U9", 1, "N", "(T)"},
                                  {40, 20, 2, "2", "U9", 1, "N", "(T)"}}),
                        NailTable({})})
                  .loaded);
  const PartBox& box = rig.v.board.TopParts[0];
  const double m = 1.10000002384185791015625 * 81 / 130;
  EXPECT_NEAR(box.X2 - box.X1, 2 * m, 1e-12);
  EXPECT_NEAR(box.Y2 - box.Y1, 2 * m, 1e-12);
  EXPECT_GT(std::abs((box.X2 - box.X1) - 2 * (1.1 * 81 / 130)), 1e-9);
  EXPECT_EQ(box.X1, 40 * 81 - m + 450);
  EXPECT_EQ(box.Name, "U9");
  EXPECT_EQ(box.Colour, 7);
}

TEST(LoadBoard, EmptyResultsShowTheirMessagesAndLeavePlaceholders) {
  LoadRig rig;
  const Tables board = {LayoutTable({{0, 0}, {100, 50}}), PinTable({}), NailTable({})};
  ASSERT_TRUE(rig.Load(board).loaded);
  EXPECT_EQ(Texts(rig.shell),
            (std::vector<std::string>{"No fond the Top pin", "No fond the  Bottom Pin  ",
                                      "No fond the Top Part ", "No fond the Bottom Part!",
                                      "No fond the Bottom nail", "No fond the Top Nail"}));
  const Board& b = rig.v.board;
  for (size_t size : {b.TopPins.size(), b.BottomPins.size(), b.TopParts.size(),
                      b.BottomParts.size(), b.TopNails.size(), b.BottomNails.size()})
    EXPECT_EQ(size, 1u);
  // The placeholder stands where the file origin lands, in colour 0.
  const PinRecord& pin = b.TopPins[0];
  EXPECT_EQ(pin.X, 450);
  EXPECT_EQ(pin.Y, 5025);
  EXPECT_EQ(pin.Colour, 0);
  EXPECT_EQ(pin.Pin, 0);
  EXPECT_TRUE(pin.Name.empty() && pin.Part.empty() && pin.Net.empty());
  EXPECT_EQ(b.BottomParts[0].X1, 450);
  EXPECT_EQ(b.TopNails[0].Colour, 0);
}

TEST(LoadBoard, NoBottomPinOnlyShowsItsMessage) {
  LoadRig rig;
  Tables board = SmallBoard();
  board[1] =
      PinTable({{10, 10, 1, "1", "U1", 1, "GND", "(T)"}, {60, 30, 1, "1", "R1", 1, "GND", "(B)"}});
  ASSERT_TRUE(rig.Load(board).loaded);
  EXPECT_EQ(Texts(rig.shell), std::vector<std::string>{"No fond the  Bottom Pin  "});
  EXPECT_EQ(rig.v.board.BottomPins.size(), 1u);
  EXPECT_EQ(rig.v.board.TopPins.size(), 2u);
}

TEST(LoadBoard, SidesPinsByLayerAndBoxesByTb) {
  LoadRig rig;
  Tables board = SmallBoard();
  // A top pin of a bottom part, and tb and part names in other letter cases.
  board[1].rows.push_back({65.0, 45.0, 3.0, std::string("3"), std::string("r1"), 1.0,
                           std::string("GND"), std::string("(b)")});
  ASSERT_TRUE(rig.Load(board).loaded);
  const Board& b = rig.v.board;
  ASSERT_EQ(b.TopPins.size(), 5u);
  ASSERT_EQ(b.BottomPins.size(), 3u);
  EXPECT_EQ(b.TopPins[3].Part, "J1");  // layer 0: on both sides, same position
  EXPECT_EQ(b.BottomPins[2].Part, "J1");
  EXPECT_EQ(b.TopPins[3].X, b.BottomPins[2].X);
  EXPECT_EQ(b.TopPins[3].Y, b.BottomPins[2].Y);
  EXPECT_EQ(b.TopPins[4].Part, "r1");
  // Boxes by tb: J1 with U1 on top; R1 and r1 one bottom box, widened to y 45.
  ASSERT_EQ(b.TopParts.size(), 2u);
  EXPECT_EQ(b.TopParts[0].Name, "J1");
  EXPECT_EQ(b.TopParts[1].Name, "U1");
  ASSERT_EQ(b.BottomParts.size(), 1u);
  const double m = static_cast<double>(1.1f) * 81 / 130;
  EXPECT_EQ(b.BottomParts[0].Y1, -45.0 * 81 - m + 5025);
  EXPECT_EQ(b.BottomParts[0].Y2, -30.0 * 81 + m + 5025);
}

TEST(LoadBoard, ConvertsTextsAndNumbersBothWays) {
  LoadRig rig;
  Tables board = SmallBoard();
  board[0].rows[1][2] = 1.0 / 3;  // r
  board[1].rows = {
      {std::string(" 10 "), 10.0, 2.5, 1.5, std::string("U1"), std::string("1"),
       12345678901234567.0, std::string("(T)")},
      {20.0, 10.0, std::string("3.5"), Null{}, std::string("U1"), 1.0, Null{}, std::string("(T)")},
      {20.0, 10.0, -2.5, std::string("x"), std::string("U1"), std::string(" 2"), std::string("N"),
       std::string("(T)")},
  };
  ASSERT_TRUE(rig.Load(board).loaded);
  const auto& pins = rig.v.board.TopPins;
  ASSERT_EQ(pins.size(), 2u);
  EXPECT_EQ(pins[0].X, 10 * 81 + 450);
  EXPECT_EQ(pins[0].Pin, 2);
  EXPECT_EQ(pins[1].Pin, 4);
  EXPECT_EQ(pins[0].Name, "1.5");
  EXPECT_EQ(pins[0].Net, "1.23456789012346E+16");
  EXPECT_EQ(pins[1].Name, "");  // NULL text reads as empty
  EXPECT_EQ(pins[1].Net, "");
  EXPECT_EQ(rig.v.board.BottomPins[0].Pin, -2);
  EXPECT_EQ(rig.v.board.BottomPins[0].Layer, 2);
  EXPECT_EQ(rig.v.board.Outline[1].R, 0.333333333333333);
}

TEST(LoadBoard, EveryFailureShowsOneCriticalMessageAndChangesNothing) {
  auto withPins = [](std::vector<std::vector<Value>> rows) {
    Tables board = SmallBoard();
    board[1].rows = std::move(rows);
    return board;
  };
  auto pin = [](Value x, Value pinNumber, Value layer) {
    return std::vector<Value>{x,
                              1.0,
                              pinNumber,
                              std::string("1"),
                              std::string("U1"),
                              layer,
                              std::string("N"),
                              std::string("(T)")};
  };
  auto partPin = [](Value x, Value y) {
    return std::vector<Value>{
        x, y, 1.0, std::string("1"), std::string("U9"), 3.0, std::string("N"), std::string("(T)")};
  };
  Tables noNet = SmallBoard();
  noNet[1].columns.erase(noNet[1].columns.begin() + 6);
  for (auto& row : noNet[1].rows) row.erase(row.begin() + 6);
  const struct {
    Tables board;
    std::string cause;
  } cases[] = {
      {{SmallBoard()[0], SmallBoard()[2]}, "the file has no table pin"},
      {noNet, "table pin has no column Net"},
      {withPins({pin(Null{}, 1.0, 1.0)}), "table pin, column X, row 1: the value is empty (NULL)"},
      {withPins({pin(1.0, 1.0, 1.0), pin(1.0, 40000.0, 1.0)}),
       "table pin, column Pin, row 2: 40000 is outside -32768..32767"},
      {withPins({pin(1.0, 32767.5, 1.0)}),
       "table pin, column Pin, row 1: 32767.5 is outside -32768..32767"},
      {withPins({pin(1.0, std::string("one"), 1.0)}),
       "table pin, column Pin, row 1: \"one\" is not a number"},
      {withPins({pin(1.0, 1.0, std::string("top"))}),
       "table pin, column Layer, row 1: \"top\" is not a number"},
      // A part whose pins (on no layer, so no pin query reads them) have no x or no y.
      {withPins({pin(1.0, 1.0, 0.0), partPin(Null{}, 1.0)}),
       "table pin, column X1, part \"U9\": the value is empty (NULL)"},
      {withPins({pin(1.0, 1.0, 0.0), partPin(1.0, Null{})}),
       "table pin, column Y1, part \"U9\": the value is empty (NULL)"},
      {withPins({pin(1.0, 1.0, 0.0), partPin(std::string("wide"), 1.0)}),
       "table pin, column X, row 2: \"wide\" is not a number"},
      {{LayoutTable({{5, 0}, {5, 50}}), PinTable({}), NailTable({})},
       "the outline has no width (every point has the same x)"},
      {{LayoutTable({{7, 7}}), PinTable({}), NailTable({})},
       "the outline has no width (every point has the same x)"},
      {{LayoutTable({{0, 5}, {100, 5}}), PinTable({}), NailTable({})},
       "the outline has no height (every point has the same y)"},
      {{LayoutTable({{0, 0}, {100000, 50}}), PinTable({}), NailTable({})},
       "the outline is too large to fit the drawing area"},
  };
  for (const auto& c : cases) {
    LoadRig rig;
    ASSERT_TRUE(rig.Load(SmallBoard()).loaded);
    TurnBoard(rig.v);
    rig.shell.status = "Nail:2  Type:Power  Grid:B2  Net:+3V3";  // a readout: kept
    const std::string before = State(rig);
    rig.shell.messages.clear();
    rig.shell.pointerChanges.clear();

    const LoadResult result = rig.Load(c.board);
    const std::string message = "Can't load the board file " + rig.path + ": " + c.cause;
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.error, message);
    EXPECT_EQ(Texts(rig.shell), std::vector<std::string>{message});
    EXPECT_EQ(State(rig), before) << c.cause;
    EXPECT_EQ(rig.shell.pointerChanges, (std::vector<bool>{true, false}));
  }
}

TEST(LoadBoard, TheOwnMessagesOfAMissingFileAndOfNoOutline) {
  LoadRig rig;
  ASSERT_TRUE(rig.Load(SmallBoard()).loaded);
  const std::string before = State(rig);
  const std::string missing = rig.dir.File("gone.ovd");
  rig.shell.messages.clear();
  EXPECT_EQ(LoadBoard(rig.v, missing).error, "Can't find the file " + missing);
  EXPECT_EQ(LoadBoard(rig.v, "").error, "Can't find the file ");
  EXPECT_EQ(LoadBoard(rig.v, rig.dir.path().string()).error,
            "Can't find the file " + rig.dir.path().string());
  EXPECT_EQ(rig.Load({LayoutTable({}), PinTable({}), NailTable({})}).error, "No fond the out line");
  rig.readFails = true;
  EXPECT_EQ(rig.Load({}).error,
            "Can't load the board file " + rig.path + ": the file is not a Jet database");
  EXPECT_EQ(Texts(rig.shell).size(), 5u);
  EXPECT_EQ(State(rig), before);
}

TEST(LoadBoard, ASecondLoadAfterATurnShowsTheNewTopSideWithoutTheOldReadout) {
  LoadRig rig;
  ASSERT_TRUE(rig.Load(SmallBoard()).loaded);
  TurnBoard(rig.v);
  ASSERT_FALSE(rig.v.view.ShowTop);
  rig.shell.status = "Part:U1  Pin:1  Net:N";  // names a pin of the board before
  Tables other = SmallBoard();
  other[1].rows.resize(1);
  ASSERT_TRUE(rig.Load(other).loaded);
  EXPECT_EQ(rig.shell.status, "");
  EXPECT_TRUE(rig.v.view.ShowTop);
  EXPECT_EQ(rig.shell.sideCaption, "TOP");
  ASSERT_EQ(rig.v.board.TopPins.size(), 1u);
  EXPECT_EQ(rig.v.board.TopPins[0].X, 10 * 81 + 450);
}

TEST(LoadBoard, HasNoLimitOfRecords) {
  LoadRig rig;
  Tables board = SmallBoard();
  board[1].rows.clear();
  for (int i = 0; i < 100000; ++i)
    board[1].rows.push_back({double(i % 100), double(i / 1000), double(i % 30000), std::string("1"),
                             "P" + std::to_string(i / 4), 1.0, std::string("N"),
                             std::string("(T)")});
  ASSERT_TRUE(rig.Load(board).loaded);
  EXPECT_EQ(rig.v.board.TopPins.size(), 100000u);
  EXPECT_EQ(rig.v.board.TopParts.size(), 25000u);
  EXPECT_EQ(rig.v.board.TopPins[99999].Part, "P24999");
}

}  // namespace
}  // namespace orvane
