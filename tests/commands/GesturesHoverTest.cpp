#include "commands/GesturesHover.h"

#include <gtest/gtest.h>

#include "probe/ProbeRig.h"

namespace orvane::test {
namespace {

// Pin U1.1 and nail 7 at (2000, 3000), pin U1.2 at (3000, 3000), box R1 round (8000,
// 6000) with no pin in it; on the bottom side pin J1.1 at (2000, 3000).
struct HoverBoard : ProbeRig {
  HoverBoard() {
    v.board.TopPins = {Pin(2000, 3000), Pin(3000, 3000, "U1", "2", "CLK")};
    v.board.TopNails = {Nail(2000, 3000, "7")};
    v.board.TopParts = {Box(7000, 5000, 9000, 7000, "R1")};
    v.board.BottomPins = {Pin(2000, 3000, "J1")};
  }
};

TEST(HoverReadout, SaysWhatAClickThereWouldSayAndChangesNothing) {
  HoverBoard b;
  b.shell.status = "before";
  struct Case {
    bool top;
    float x, y;
    std::string readout;
  };
  for (const Case& c :
       {Case{true, 3000, 3000, "Part:U1  Pin:2  Net:CLK"},
        Case{true, 2000.5f, 3000, "Nail:7  Type:T  Grid:A1  Net:GND"},
        Case{true, 8000, 6000, "Part:R1"},
        Case{true, 3001, 3000, ""},  // on the edge of the mark: no hit
        Case{true, 100, 100, ""}, Case{false, 2000, 3000, "Part:J1  Pin:1  Net:GND"}}) {
    b.v.view.ShowTop = c.top;
    EXPECT_EQ(HoverReadout(b.v, c.x, c.y), c.readout) << c.x << ", " << c.y;
  }
  EXPECT_EQ(b.shell.status, "before");
  EXPECT_EQ(b.v.marks.TopPinHighlights + b.v.marks.TopNailHighlights + b.v.marks.TopPartHighlights +
                b.v.marks.BottomPinHighlights,
            "");
}

}  // namespace
}  // namespace orvane::test
