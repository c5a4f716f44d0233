/*
 * Checks that a nail's detail lists the pins and then the nails on its exact net, top side before
 * bottom, and that the detail shown belongs to the probed nail of the side in view.
 * BuildNailDetail needs just the board and a nail, whereas ShowNailDetail finds the nail through
 * the highlight text in marks. ProbePinsAndNails writes that text from the press point, so a test
 * either probes first or sets the text itself.
 */
#include "probe/NailDetail.h"

#include <gtest/gtest.h>

#include "ProbeRig.h"
#include "probe/Probe.h"

namespace orvane::test {
namespace {

using Items = std::vector<std::string>;

// Nets GND and gnd on both sides; J1.1 is a layer-0 pin, held in both pin arrays.
struct NetBoard : ProbeRig {
  NetBoard() {
    // Records given no net here are on GND, and a pin given no names is U1.1; the expected lists
    // below rely on these defaults.
    v.board.TopPins = {Pin(10, 10), Pin(20, 10, "U1", "2", "gnd"), Pin(30, 10, "J1"),
                       Pin(40, 10, "U1", "3", "")};
    v.board.BottomPins = {Pin(30, 10, "J1"), Pin(50, 10, "R1", "A")};
    v.board.TopNails = {Nail(100, 100, "7"), Nail(200, 100, "8", "CLK"), Nail(300, 100, "9", "")};
    v.board.BottomNails = {Nail(100, 100, "12", "gnd"), Nail(200, 100, "3")};
  }
};

struct DetailCase {
  const char* what;
  bool top;
  size_t nail;
  std::string nailLabel, netLabel;
  Items items;
};

TEST(BuildNailDetail, PinsThenNailsOfBothSidesOnTheExactNet) {
  const DetailCase cases[] = {
      {"GND: top pins, bottom pins (J1.1 twice), top nails, bottom nails",
       true,
       0,
       "Nail:7",
       "Net:GND",
       {"U1.1", "J1.1", "J1.1", "R1.A", "7", "3"}},
      {"letter case makes another net", false, 0, "Nail:12", "Net:gnd", {"U1.2", "12"}},
      {"a net no pin is on lists nails only", true, 1, "Nail:8", "Net:CLK", {"8"}},
      {"an empty net lists what has an empty net", true, 2, "Nail:9", "Net:", {"U1.3", "9"}},
  };
  for (const auto& c : cases) {
    NetBoard b;
    const auto& nails = c.top ? b.v.board.TopNails : b.v.board.BottomNails;
    const NailDetail d = BuildNailDetail(b.v.board, nails[c.nail]);
    EXPECT_EQ(d.nailLabel, c.nailLabel) << c.what;
    EXPECT_EQ(d.netLabel, c.netLabel) << c.what;
    EXPECT_EQ(d.items, c.items) << c.what;
  }
}

TEST(ShowNailDetail, ShowsTheNailOfTheShownSidesList) {
  for (const bool top : {true, false}) {
    NetBoard b;
    b.v.view.ShowTop = top;
    // Nail 8 of the top and nail 3 of the bottom both lie at (200, 100) with index 1, so nothing
    // but the shown side can tell them apart.
    b.v.gesture.PressX = 200, b.v.gesture.PressY = 100;
    ProbePinsAndNails(b.v);
    ShowNailDetail(b.v);
    ASSERT_EQ(b.shell.nailDetails.size(), 1u);
    EXPECT_EQ(b.shell.nailDetails[0].nailLabel, top ? "Nail:8" : "Nail:3");
  }
}

TEST(ShowNailDetail, NothingShownWithoutAProbedNail) {
  NetBoard b;
  b.v.marks.BottomNailHighlights = " 0";  // the hidden side's list is not looked at
  ShowNailDetail(b.v);
  b.v.marks.TopNailHighlights = "  ";
  ShowNailDetail(b.v);
  // The top side has three nails, indices 0 to 2, which makes 3 the first index past the end.
  b.v.marks.TopNailHighlights = " 3";  // left from a larger board: no nail of this one
  ShowNailDetail(b.v);
  EXPECT_TRUE(b.shell.nailDetails.empty());
}

TEST(ShowNailDetail, RebuiltOnEveryCall) {
  NetBoard b;
  b.v.marks.TopNailHighlights = " 1";
  ShowNailDetail(b.v);
  // The highlight stays as it was and no new probe is made, so the added pin can appear only if
  // the list is gathered again from the board.
  b.v.board.BottomPins.push_back(Pin(0, 0, "C5", "2", "CLK"));
  ShowNailDetail(b.v);
  ASSERT_EQ(b.shell.nailDetails.size(), 2u);
  EXPECT_EQ(b.shell.nailDetails[0].items, (Items{"8"}));
  EXPECT_EQ(b.shell.nailDetails[1].items, (Items{"C5.2", "8"}));
}

}  // namespace
}  // namespace orvane::test
