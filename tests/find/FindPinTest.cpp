#include <array>

#include "FindRig.h"
#include "find/FindCommands.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

using Fields = std::array<std::string, 3>;

struct PinBoard : FindRig {
  PinBoard() {
    v.board.TopPins = {Pin(1000, 1000, "U1", "VIN", "VCC", 7, 1, 1),
                       Pin(2000, 1000, "U1", "OUT", "SW", 7, 2, 1),
                       Pin(3000, 1000, "u3", "", "", 7, 1, 1)};
    v.board.BottomPins = {Pin(6000, 5000, "R1", "A", "GND", 7, 1, 1),
                          Pin(7000, 5000, "R1", "B", "GND", 7, 2, 1)};
  }
};

class FindPinTest : public ::testing::Test, protected PinBoard {};

// The expected colours depend on the whole answer and not just on the pin: R1.2 ends in 11 when
// asked for alone in the middle field, and in 13 when asked for with U1.1 and R1.1.
struct PinCase {
  Fields fields;
  std::string status;  // "" leaves the status bar as it was
  bool topShown;
  std::vector<int16_t> top, bottom;  // colours afterwards
};

TEST(FindPin, MarksTheNamedPinsAndDescribesTheFirst) {
  const std::vector<int16_t> top(3, 7), bottom(2, 7);
  const PinCase cases[] = {
      {{"u1.1", "", ""}, "Part:U1  Number:1 Name:VIN Net:VCC", true, {10, 7, 7}, bottom},
      // A bottom pin: turned, and spaced the other way.
      {{"", " r1.2 ", ""}, "Part:R1 Number:2 Name:B  Net:GND", false, top, {7, 11}},
      // The empty middle field is an entry of its own and spends a unit of the budget.
      {{"R1.1", "", "U1.2"},
       "Part:U1  Number:2 Name:OUT Net:SW | 1 found on the side not shown: pin R1.1",
       true,
       {7, 10, 7},
       {13, 7}},
      // Top pins are scanned first, whatever the order of the fields.
      {{"R1.2", "U1.1", "R1.1"},
       "Part:U1  Number:1 Name:VIN Net:VCC | 2 found on the side not shown: pin R1.1, pin R1.2",
       true,
       {10, 7, 7},
       {10, 13}},
      // One field may hold several entries.
      {{"U1.1 U1.2", "", ""}, "Part:U1  Number:1 Name:VIN Net:VCC", true, {10, 10, 7}, bottom},
      // A pin by its name, as the lists name it.
      {{"u1.out", "", ""}, "Part:U1  Number:2 Name:OUT Net:SW", true, {7, 10, 7}, bottom},
      // Stored as u3: found whatever the case.
      {{"U3.1", "", ""}, "Part:u3  Number:1 Name: Net:", true, {7, 7, 10}, bottom},
      {{"U1", "", ""}, "Pin: U1 not found", true, top, bottom},  // no "." never matches
      {{"U1.01", "", ""}, "Pin: U1.01 not found", true, top, bottom},
      {{"", "", ""}, "", true, top, bottom},  // closed from the title bar
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields[0] + "|" + c.fields[1] + "|" + c.fields[2]);
    PinBoard rig;
    rig.shell.status = "before";
    rig.shell.findAnswers = {c.fields};
    FindPin(rig.v);
    EXPECT_EQ(rig.shell.status, c.status.empty() ? "before" : c.status);
    EXPECT_EQ(rig.v.view.ShowTop, c.topShown);
    EXPECT_EQ(Colours(rig.v.board.TopPins), c.top);
    EXPECT_EQ(Colours(rig.v.board.BottomPins), c.bottom);
    const bool marked =
        Colours(rig.v.board.TopPins) != top || Colours(rig.v.board.BottomPins) != bottom;
    EXPECT_EQ(rig.v.view.BoardScale, marked ? 4000 : 1000);
    EXPECT_EQ(rig.Redraws(), 1u);
  }
}

TEST_F(FindPinTest, AsksThroughTheDialogWithEmptyFields) {
  FindPin(v);
  ASSERT_EQ(shell.findRequests.size(), 1u);
  const FindDialogRequest& request = shell.findRequests[0];
  EXPECT_EQ(request.caption, "Find Pin");
  EXPECT_EQ(request.example, "Please Input PartName and Pin Number e.g. " + kWideColon + "U1.1");
  EXPECT_EQ(request.fields, (Fields{"", "", ""}));
}

TEST_F(FindPinTest, CentresTheFirstPinOnItsOwnSide) {
  shell.findAnswers = {{"R1.2", "", ""}};
  FindPin(v);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_NEAR(v.board.BottomPins[1].X, 4500, 1e-3);
  EXPECT_NEAR(v.board.BottomPins[1].Y, 3000, 1e-3);
}

TEST_F(FindPinTest, ATopPinFoundWithTheBottomShownTurnsBackWithTheTopSpacing) {
  TurnBoard(v);
  shell.findAnswers = {{"U1.2", "", ""}};
  FindPin(v);
  EXPECT_TRUE(v.view.ShowTop);
  EXPECT_EQ(shell.status, "Part:U1  Number:2 Name:OUT Net:SW");
  EXPECT_NEAR(v.board.TopPins[1].X, 4500, 1e-3);
  EXPECT_NEAR(v.board.TopPins[1].Y, 3000, 1e-3);
}

TEST_F(FindPinTest, ClearsEveryEarlierHighlightEvenWhenNothingIsFound) {
  v.board.TopPins[2].Colour = 10;
  v.marks.TopPinHighlights = " 2";
  v.board.TopNails = {Nail(0, 0, "1", "", "", "")};
  v.board.TopNails[0].Colour = 13;
  v.marks.TopNailHighlights = " 0";
  shell.findAnswers = {{"NONE.1", "", ""}};
  FindPin(v);
  EXPECT_EQ(v.board.TopPins[2].Colour, 7);
  EXPECT_EQ(v.board.TopNails[0].Colour, 7);
  EXPECT_EQ(v.marks.TopPinHighlights, "");
  EXPECT_EQ(v.marks.TopNailHighlights, "");
}

}  // namespace
}  // namespace orvane::test
