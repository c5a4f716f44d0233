// The GenCAD reader: every record kind it takes, the units, and the faults it names.

#include <gtest/gtest.h>

#include <cmath>

#include "cad/CadFile.h"
#include "support/CadFiles.h"

namespace orvane {
namespace {

CadBoard Read(const std::string& text) {
  Result<CadBoard> board = ReadCadBytes(text, "b.cad");
  if (!board) ADD_FAILURE() << board.error().message;
  return board ? std::move(*board) : CadBoard{};
}

std::string ErrorOf(const std::string& text) {
  Result<CadBoard> board = ReadCadBytes(text, "b.cad");
  return board ? "read" : board.error().message;
}

// The small file with its first `from` replaced by `to`.
std::string Changed(const std::string& from, const std::string& to) {
  std::string text = test::SmallGenCad();
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

const CadPin& PinOf(const CadBoard& b, const std::string& part, const std::string& name) {
  for (const CadPin& p : b.pins)
    if (p.part == part && p.name == name) return p;
  ADD_FAILURE() << part << "." << name;
  static const CadPin none;
  return none;
}

TEST(GenCad, PlacesThePinsOfEachComponentFromItsShape) {
  const CadBoard b = Read(test::SmallGenCad());
  EXPECT_EQ(b.format, CadFormat::GenCad);
  ASSERT_EQ(b.pins.size(), 4u);
  struct Case {
    const char *part, *name;
    double x, y;
    CadSide side;
    bool partOnTop;
    const char* net;
  };
  for (const Case& c : {
           Case{"U1", "1", 1, 1, CadSide::Both, true, "GND"},  // turned a quarter
           Case{"U1", "2", 1, 1.1, CadSide::Both, true, "VCC"},
           Case{"R1", "1", 2.53, 1.5, CadSide::Bottom, false, "VCC"},  // mirrored, flipped
           Case{"R1", "2", 2.47, 1.5, CadSide::Bottom, false, "GND"},
       }) {
    const CadPin& p = PinOf(b, c.part, c.name);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.part << "." << c.name;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.part << "." << c.name;
    EXPECT_EQ(p.side, c.side) << c.part << "." << c.name;
    EXPECT_EQ(p.partOnTop, c.partOnTop) << c.part;
    EXPECT_EQ(p.net, c.net) << c.part << "." << c.name;
  }
}

TEST(GenCad, ReadsNailLocationsAndTestPins) {
  const CadBoard b = Read(test::SmallGenCad());
  struct Case {
    const char *name, *type, *net;
    double x, y;
    bool top;
  };
  const Case cases[] = {
      {"1", "NAILLOC", "GND", 1, 1, false},  // no name of its own: its place
      {"TP1", "TESTPIN", "VCC", 2.47, 1.5, false},
      {"TP2", "TESTPIN", "VCC", 2.53, 1.5, true},  // named by its pin, R1.1: the pin's net
  };
  ASSERT_EQ(b.nails.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CadNail& n = b.nails[i];
    EXPECT_EQ(n.name, cases[i].name);
    EXPECT_EQ(n.type, cases[i].type);
    EXPECT_EQ(n.net, cases[i].net) << n.name;
    EXPECT_DOUBLE_EQ(n.x, cases[i].x);
    EXPECT_DOUBLE_EQ(n.y, cases[i].y);
    EXPECT_EQ(n.top, cases[i].top) << n.name;
  }
  EXPECT_TRUE(Read(Changed("SMD50 BOTTOM VCC", "SMD50 TOP VCC")).nails[1].top);
}

TEST(GenCad, APinGivenForEachSideIsOnePinOnBoth) {
  const CadBoard b = Read(Changed("PIN 2 SMD50 0.03 0 TOP 0 0\n",
                                  "PIN 2 SMD50 0.03 0 TOP 0 0\nPIN 2 SMD50 0.03 0 BOTTOM 0 0\n"));
  EXPECT_EQ(b.pins.size(), 4u);
  EXPECT_EQ(PinOf(b, "R1", "2").side, CadSide::Both);
  EXPECT_EQ(PinOf(b, "R1", "1").side, CadSide::Bottom);
}

TEST(GenCad, TheOutlineJoinsLinesArcsAndCutOutsButNotArtwork) {
  const CadBoard b = Read(test::SmallGenCad());
  ASSERT_GE(b.outline.size(), 10u);
  EXPECT_DOUBLE_EQ(b.outline[0].x, 0);
  EXPECT_DOUBLE_EQ(b.outline[1].x, 4);
  EXPECT_DOUBLE_EQ(b.outline[2].y, 3);
  for (const CadPoint& p : b.outline) {
    EXPECT_LE(p.x, 4.0 + 1e-9);  // the artwork line at 9..10 is not outline
    EXPECT_LE(p.y, 4.0 + 1e-9);
  }
  // The arc's chords stay on its circle; the circle of the cut-out closes on itself.
  EXPECT_NEAR(std::hypot(b.outline[4].x - 3, b.outline[4].y - 3), 1, 1e-12);
  EXPECT_DOUBLE_EQ(b.outline.back().x, 2.25);
  EXPECT_DOUBLE_EQ(b.outline.back().y, 2);
}

TEST(GenCad, CarriesTheUnitItsHeaderStates) {
  struct Case {
    const char* units;
    Units base;
    double scale;
    const char* name;
  };
  for (const Case& c :
       {Case{"INCH", Units::Inch, 1, "inch"}, Case{"THOU", Units::Mil, 1, "mil"},
        Case{"MM", Units::Millimetre, 1, "mm"}, Case{"MM100", Units::Millimetre, 0.01, "1/100 mm"},
        Case{"USER 1200", Units::Inch, 1 / 1200.0, "1/1200 inch"},
        Case{"USERMM 100", Units::Millimetre, 0.01, "1/100 mm"},
        Case{"USERMM 0.4", Units::Millimetre, 2.5, "2.5 mm"},
        Case{"USERM 10", Units::Millimetre, 1, "mm"}, Case{"mm", Units::Millimetre, 1, "mm"}}) {
    const CadBoard b = Read(test::SmallGenCad(c.units));
    EXPECT_EQ(b.unit.base, c.base) << c.units;
    EXPECT_DOUBLE_EQ(b.unit.scale, c.scale) << c.units;
    EXPECT_EQ(b.unit.Name(), c.name) << c.units;
    EXPECT_DOUBLE_EQ(PinOf(b, "U1", "2").y, 1.1) << "coordinates stay as written";
  }
  EXPECT_DOUBLE_EQ((FileUnit{Units::Mil, 1}.Millimetres()), 0.0254);
}

TEST(GenCad, EachFaultNamesItsLineAndColumn) {
  struct Case {
    std::string text;
    const char* error;
  };
  const std::string longName(300, 'N');
  for (const Case& c : {
           Case{Changed("UNITS INCH\n", ""), "b.cad:6:1: the $HEADER states no UNITS"},
           Case{Changed("UNITS INCH", "UNITS FURLONG"), "b.cad:5:7: unknown UNITS \"FURLONG\""},
           Case{Changed("UNITS INCH", "UNITS USER 0"), "b.cad:5:12: the number of user units"},
           Case{Changed("GENCAD 1.4\n", ""), "b.cad:1:1: not a GenCAD or IPC-D-356 file"},
           Case{Changed("PLACE 2.5 1.5", "PLACE 2.5 y"), "b.cad:49:11: y must be a number"},
           Case{Changed("LINE 0 0 4 0", "LINE 0 0 4"), "b.cad:10:11: incomplete record"},
           Case{Changed("PART \"10k\"", "PART \"10k"), "b.cad:59:6: the quoted text is not closed"},
           Case{Changed("SHAPE R0603 MIRRORX", "SHAPE R0604 MIRRORX"),
                "b.cad:52:7: shape R0604 is not defined in $SHAPES"},
           Case{Changed("PLACE 1 1\n", ""), "b.cad:42:1: component U1 has no PLACE"},
           Case{Changed("SHAPE DIP2\n", ""), "b.cad:33:1: PIN stands before any SHAPE"},
           Case{Changed("SIGNAL GND\n", ""), "b.cad:62:1: NODE stands before any SIGNAL"},
           Case{Changed("NAILLOC U1 1 -1 1.0 1.0 -1 -1 100T BOTTOM", "NAILLOC U1 1"),
                "b.cad:65:13: incomplete record: expected name x y"},
           Case{Changed("TESTPIN TP1 2.47", "TESTPIN TP1 x"), "b.cad:71:13: x must be a number"},
           Case{Changed("$ENDPADS\n", ""), "b.cad:25:1: $PADSTACKS stands inside $PADS"},
           Case{Changed("$ENDBOARD", "$ENDPADS"), "b.cad:19:1: $ENDPADS stands inside $BOARD"},
           Case{Changed("$ENDSHAPES\n", "$ENDSHAPES\n$ENDSHAPES\n"),
                "b.cad:41:1: $ENDSHAPES ends no section"},
           Case{Changed("$ENDTESTPINS\n", ""), "b.cad:73:1: the file ends inside $TESTPINS"},
           Case{Changed("COMPONENT R1", "COMPONENT " + longName),
                "b.cad:48:11: the name is longer"},
           Case{Changed("ORIGIN 0 0", std::string(70000, ' ')),
                "b.cad:6:65537: the line is longer"},
           Case{"$HEADER\nGENCAD 1.4\nUNITS MM\n$ENDHEADER\n",
                "b.cad:5:1: the file holds no board outline, pins or test pins"},
           Case{"$HEADER\nGENCAD 1.4\nUNITS MM\n$ENDHEADER\nstray\n",
                "b.cad:5:1: a record stands outside any section"},
       }) {
    const std::string error = ErrorOf(c.text);
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
  }
}

TEST(GenCad, NamesThatAreNotUtf8AreReadAsLatin1) {
  const CadBoard b = Read(Changed("COMPONENT R1", "COMPONENT R\xB5"));
  EXPECT_EQ(PinOf(b, "R\xC2\xB5", "1").net, "");  // the nodes name R1, which is gone
  // A surrogate's bytes are no UTF-8 either, though each begins a sequence of the right shape.
  const CadBoard s = Read(Changed("SIGNAL VCC", "SIGNAL \xED\xA0\x80"));
  EXPECT_EQ(PinOf(s, "U1", "2").net, "\xC3\xAD\xC2\xA0\xC2\x80");
  const CadBoard utf8 = Read(Changed("SIGNAL VCC", "SIGNAL V\xC2\xB5"));
  EXPECT_EQ(PinOf(utf8, "U1", "2").net, "V\xC2\xB5");
}

TEST(GenCad, CrLfLinesAndUnknownSectionsAndKeywordsAreTaken) {
  std::string text = test::SmallGenCad();
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
    text.replace(at, 1, "\r\n");
  text += "$MECH\nWHATEVER 1 2 3\n$ENDMECH\n";
  const CadBoard b = Read(Changed("ROTATION 90", "ROTATION 90\nHEIGHT 0.2\nFUTURE x"));
  EXPECT_EQ(b.pins.size(), 4u);
  EXPECT_EQ(Read(text).pins.size(), 4u);
}

}  // namespace
}  // namespace orvane
