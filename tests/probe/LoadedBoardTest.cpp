// Probing a real board file: written by our Jet writer, read by the board reader and
// loaded as the window loads it.

#include <gtest/gtest.h>

#include <algorithm>

#include "commands/Gestures.h"
#include "support/LoadedBoard.h"
#include "view/Turn.h"

namespace orvane::test {
namespace {

using Items = std::vector<std::string>;

class LoadedBoardProbe : public LoadedBoard {
 protected:
  template <class Record, class Pred>
  static const Record& Find(const std::vector<Record>& records, Pred pred) {
    return records[IndexOf(records, pred)];
  }
  const NailRecord& Nail(const std::vector<NailRecord>& nails, const std::string& name) {
    return Find(nails, [&](const NailRecord& n) { return n.Nail == name; });
  }

  // Press and release at the record's canvas position.
  template <class Record>
  void ClickOn(int button, const Record& r) {
    const float x = static_cast<float>(r.X), y = static_cast<float>(r.Y);
    MousePress(v, button, x, y);
    MouseRelease(v, button, x, y);
  }
};

TEST_F(LoadedBoardProbe, AClickNamesThePinAndThenThePartUnderThePointer) {
  const PinRecord& u1pin3 =
      Find(v.board.TopPins, [](const PinRecord& p) { return p.Part == "U1" && p.Name == "3"; });
  ClickOn(kButtonLeft, u1pin3);
  EXPECT_EQ(shell.status, "Part:U1  Pin:3  Net:CLK");
  EXPECT_EQ(u1pin3.Colour, 10);

  // Between the pins of U1, inside its box.
  const PartBox& u1 = Find(v.board.TopParts, [](const PartBox& b) { return b.Name == "U1"; });
  const float x = static_cast<float>(u1pin3.X - 5 * v.view.BoardScale);
  const float y = static_cast<float>(u1pin3.Y + 5 * v.view.BoardScale);
  MousePress(v, kButtonLeft, x, y);
  MouseRelease(v, kButtonLeft, x, y);
  EXPECT_EQ(shell.status, "Part:U1");
  EXPECT_EQ(u1.Colour, 10);
  EXPECT_EQ(u1pin3.Colour, 7);
}

TEST_F(LoadedBoardProbe, ARightClickOnANailListsItsNetOnBothSides) {
  v.controls.chkEnableRightMouse = true;
  ClickOn(kButtonRight, Nail(v.board.TopNails, "2"));
  ASSERT_EQ(shell.nailDetails.size(), 1u);
  EXPECT_EQ(shell.nailDetails[0].nailLabel, "Nail:2");
  EXPECT_EQ(shell.nailDetails[0].netLabel, "Net:+3V3");
  // J1.1 is on both sides and listed from each pin array.
  EXPECT_EQ(shell.nailDetails[0].items, (Items{"U1.2", "J1.1", "J1.1", "2"}));

  TurnBoard(v);
  ClickOn(kButtonMiddle, Nail(v.board.BottomNails, "3"));
  ASSERT_EQ(shell.nailDetails.size(), 2u);
  EXPECT_EQ(shell.nailDetails[1].nailLabel, "Nail:3");
  EXPECT_EQ(shell.nailDetails[1].items, (Items{"U1.1", "R1.1", "1", "3"}));
  EXPECT_EQ(shell.status, "Nail:3  Type:Signal  Grid:C3  Net:GND");
}

TEST_F(LoadedBoardProbe, ARightDragZoomsToTheBox) {
  const int32_t fitScale = v.view.BoardScale;
  const NailRecord& nail1 = Nail(v.board.TopNails, "1");
  const float x = static_cast<float>(nail1.X), y = static_cast<float>(nail1.Y);
  // A box one fifth of the canvas wide and a tenth high: the width ratio is the tighter.
  MousePress(v, kButtonRight, x, y);
  MouseMove(v, kButtonRight, x + 3000, y + 900);
  MouseRelease(v, kButtonRight, x + 3000, y + 900);
  EXPECT_EQ(v.view.BoardScale, fitScale * 5);
  EXPECT_NEAR(nail1.X, 0, 0.05);
  EXPECT_NEAR(nail1.Y, 0, 0.05);
}

}  // namespace
}  // namespace orvane::test
