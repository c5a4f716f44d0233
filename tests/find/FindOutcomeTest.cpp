// What every find says in the status bar and where it leaves the view: found, not found,
// partly found, found on the side not shown, and names in any case.

#include <array>

#include "FindRig.h"
#include "find/FindCommands.h"

namespace orvane::test {
namespace {

// Runs the four find commands over a table of answers and checks the status text, the side shown
// and whether the view moved. MixedCaseBoard supplies pins, parts and nails on both sides, each
// OutcomeCase holds one set of answers with its expected result, and the single test plays every
// case on a new board, since a find recolours, turns and pans the one it runs on.
struct MixedCaseBoard : FindRig {
  MixedCaseBoard() {
    Board& b = v.board;
    b.Outline = {{.X = 0, .Y = 0}, {.X = 9000, .Y = 6000}};
    // The stored names mix cases and include ü, so a match needs the stored name folded as well as
    // the answer. Pin readouts keep the stored spelling (sense_ü), while a net readout echoes the
    // folded answer (SENSE_Ü).
    b.TopPins = {Pin(1000, 1000, "U1", "VIN", "VCC", 7, 1, 1),
                 Pin(2000, 1000, "u7", "A", "sense_ü", 7, 1, 1),
                 Pin(3000, 1000, "Widerstand_Ü1", "B", "GND", 7, 2, 1)};
    // Shares GND with top pin Widerstand_Ü1.2 and nail 300, so finding gnd stays on the top and
    // reports R1.1 as hidden.
    b.BottomPins = {Pin(6000, 5000, "R1", "A", "GND", 7, 1, 1)};
    b.TopParts = {Box(900, 900, 1100, 1100), Box(1900, 900, 2100, 1100, "u7"),
                  Box(2900, 900, 3100, 1100, "Widerstand_Ü1")};
    b.BottomParts = {Box(5900, 4900, 6100, 5100, "R1")};
    b.TopNails = {Nail(4000, 2000, "300", "GND", "Signal", "B2"),
                  Nail(4500, 2000, "n5", "", "", "")};
    b.BottomNails = {Nail(5000, 3000, "12", "VCC", "Power")};
  }
};

enum class Command { Component, Nail, Pin, Net };

struct OutcomeCase {
  Command command;
  std::array<std::string, 3> answers;  // the input box takes the first
  // Compared exactly: an empty string means the find cleared the bar, not that it left it alone.
  std::string status;
  bool viewMoved;
  bool topShown = true;
};

TEST(FindOutcome, TheStatusBarSaysWhatWasFoundAndWhatWasNot) {
  // For nails 12, 300 and 9999, the top nail 300 is described although 12 was typed first; 12 goes
  // into the hidden-side note and 9999 is reported missing.
  const OutcomeCase cases[] = {
      // Found; not found; partly found with an item on the side not shown; case.
      {Command::Nail, {"300", "$", "$"}, "Nail:300 Net:GND Type:Signal  Grid:B2", true},
      {Command::Nail, {"9999", "$", "$"}, "Nail: 9999 not found", false},
      {Command::Nail,
       {"12", "300", "9999"},
       "Nail:300 Net:GND Type:Signal  Grid:B2 | Nail: 9999 not found | 1 found on the side not "
       "shown: nail 12",
       true},
      {Command::Nail, {"12", "$", "$"}, "Nail:12 Net:VCC Type:Power  Grid:A1", true, false},
      {Command::Nail, {"N5", "x", "x"}, "Nail:n5 Net: Type:  Grid: | Nail: X not found", true},
      {Command::Pin, {"u1.1", "", ""}, "Part:U1  Number:1 Name:VIN Net:VCC", true},
      {Command::Pin, {"U1.9", "", ""}, "Pin: U1.9 not found", false},
      {Command::Pin,
       {"U1.1", "R1.1", "X.1 U1.9"},
       "Part:U1  Number:1 Name:VIN Net:VCC | Pin: X.1, U1.9 not found | 1 found on the side not "
       "shown: pin R1.1",
       true},
      {Command::Pin, {"U7.1", "", ""}, "Part:u7  Number:1 Name:A Net:sense_ü", true},
      {Command::Pin,
       {"widerstand_ü1.2", "", ""},
       "Part:Widerstand_Ü1  Number:2 Name:B Net:GND",
       true},
      {Command::Net, {"gnd"}, "Net:GND | 1 found on the side not shown: pin R1.1", true},
      {Command::Net, {"NOSUCHNET"}, "Net:NOSUCHNET not found", false},
      {Command::Net, {"Sense_Ü"}, "Net:SENSE_Ü", true},
      {Command::Component, {"U1"}, "", true},
      {Command::Component, {"NOSUCH"}, "Part: NOSUCH not found", false},
      {Command::Component, {"U1.1.9"}, "Pin: U1.9 not found", true},
      {Command::Component, {"U7"}, "", true},
      {Command::Component, {"WIDERSTAND_ü1"}, "", true},
      {Command::Component, {"r1"}, "", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers[0] + "|" + c.answers[1] + "|" + c.answers[2]);
    MixedCaseBoard rig;
    rig.shell.status = "before";
    // Both kinds of prompt get an answer, so the case need not know which one its command opens.
    rig.shell.inputAnswers = {c.answers[0]};
    rig.shell.findAnswers = {c.answers};
    switch (c.command) {
      case Command::Component: FindComponent(rig.v); break;
      case Command::Nail: FindNail(rig.v); break;
      case Command::Pin: FindPin(rig.v); break;
      case Command::Net: FindNet(rig.v); break;
    }
    EXPECT_EQ(rig.shell.status, c.status);
    EXPECT_EQ(rig.v.view.ShowTop, c.topShown);
    // A net find ends at the fit scale 900 and the others at 4000, so either differs from the
    // starting 1000.
    EXPECT_EQ(rig.v.view.BoardScale != 1000, c.viewMoved);
    if (!c.viewMoved) {
      EXPECT_EQ(rig.v.board.TopPins[0].X, 1000);  // not panned either
      EXPECT_EQ(rig.Redraws(), 1u);
    }
  }
}

}  // namespace
}  // namespace orvane::test
