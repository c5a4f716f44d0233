#pragma once
// Small CAD files of our own making, for the tests and the fuzz seeds: a GenCAD file with
// every record kind the reader takes, and an IPC-D-356A file likewise. Header-only, so
// that the fuzz targets use it without the test framework.

#include <cstdio>
#include <string>
#include <string_view>

namespace orvane::test {

// Two parts: U1, a through-hole part of two pins on top turned a quarter, and R1, a
// surface part of two pins on the bottom (mirrored and flipped); nets GND (U1.1, R1.2)
// and VCC (U1.2, R1.1); a nail on GND and a test pin on VCC on the bottom, a test pin
// named by its pin (R1.1) on top; an
// outline of lines and an arc with a round cut-out. The coordinates read as the units say.
inline std::string SmallGenCad(std::string_view units = "INCH") {
  return "$HEADER\nGENCAD 1.4\nUSER \"Orvane tests\"\nDRAWING \"small board\"\nUNITS " +
         std::string(units) +
         "\nORIGIN 0 0\n$ENDHEADER\n"
         "$BOARD\nTHICKNESS 0.062\nLINE 0 0 4 0\nLINE 4 0 4 3\nARC 4 3 3 4 3 3\n"
         "LINE 3 4 0 4\nLINE 0 4 0 0\nCUTOUT hole\nCIRCLE 2 2 0.25\n"
         "ARTWORK logo\nLINE 9 9 10 10\n$ENDBOARD\n"
         "$PADS\nPAD ROUND60 ROUND 0.035\nCIRCLE 0 0 0.03\nPAD SMD50 RECTANGULAR 0\n"
         "RECTANGLE -0.025 -0.025 0.05 0.05\n$ENDPADS\n"
         "$PADSTACKS\nPADSTACK TH60 0.035\nPAD ROUND60 TOP 0 0\nPAD ROUND60 BOTTOM 0 0\n"
         "$ENDPADSTACKS\n"
         "$SHAPES\nSHAPE DIP2\nINSERT TH\nPIN 1 TH60 0 0 TOP 0 0\nPIN 2 TH60 0.1 0 TOP 0 0\n"
         "SHAPE R0603\nINSERT SMD\nPIN 1 SMD50 -0.03 0 TOP 0 0\nPIN 2 SMD50 0.03 0 TOP 0 0\n"
         "$ENDSHAPES\n"
         "$COMPONENTS\nCOMPONENT U1\nPLACE 1 1\nLAYER TOP\nROTATION 90\nSHAPE DIP2 0 0\n"
         "DEVICE DIP2_DEV\nCOMPONENT R1\nPLACE 2.5 1.5\nLAYER BOTTOM\nROTATION 0\n"
         "SHAPE R0603 MIRRORX FLIP\nDEVICE R_DEV\n$ENDCOMPONENTS\n"
         "$DEVICES\nDEVICE DIP2_DEV\nPART \"DIP-2\"\nDEVICE R_DEV\nPART \"10k\"\n$ENDDEVICES\n"
         "$SIGNALS\nSIGNAL GND\nNODE U1 1\nNODE R1 2\nNAILLOC U1 1 -1 1.0 1.0 -1 -1 100T BOTTOM\n"
         "SIGNAL VCC\nNODE U1 2\nNODE R1 1\n$ENDSIGNALS\n"
         "$TESTPINS\nTESTPIN TP1 2.47 1.5 SMD50 BOTTOM VCC\n"
         "TESTPIN R1 1 TP2 2.53 1.5 -1 -1 100T TOP\n$ENDTESTPINS\n";
}

// One test record of an IPC-D-356A file in its fixed columns: coordinates in the file's
// steps, mask 0..3.
inline std::string IpcTestRecord(std::string_view op, std::string_view net, std::string_view part,
                                 std::string_view pin, bool midpoint, int access, long x, long y,
                                 int mask) {
  char line[96];
  std::snprintf(line, sizeof line,
                "%.3s%-14.14s   %-6.6s%c%-4.4s%cD0320PA%02dX%+07ldY%+07ld"
                "X0600Y0600R000 S%d",
                op.data(), std::string(net).c_str(), std::string(part).c_str(),
                pin.empty() ? ' ' : '-', std::string(pin).c_str(), midpoint ? 'M' : ' ', access, x,
                y, mask);
  return line;
}

// Parts U1 (through-hole, GND and the long-named net) and R1 (one pad on top, one on the
// bottom layer 02), a via on net MASKED covered by mask on both sides, an unplated tooling
// hole, a pad on no net (N/C), and a rectangular board edge.
inline std::string SmallIpc356(std::string_view units = "CUST 0") {
  std::string f = "C  IPC-D-356A file of our own making\nP  JOB   SMALL\nP  CODE  00\nP  UNITS " +
                  std::string(units) + "\nP  VER   IPC-D-356A\nP  IMAGE PRIMARY\n" +
                  "P  NNAME1     A_VERY_LONG_NET_NAME_INDEED\n";
  for (const std::string& r : {IpcTestRecord("317", "GND", "U1", "1", false, 0, 10000, 10000, 0),
                               IpcTestRecord("317", "NNAME1", "U1", "2", false, 0, 10000, 11000, 3),
                               IpcTestRecord("327", "GND", "R1", "1", false, 1, 25000, 15000, 0),
                               IpcTestRecord("327", "NNAME1", "R1", "2", false, 2, 25600, 15000, 2),
                               IpcTestRecord("317", "MASKED", "VIA", "", true, 0, 30000, 20000, 3),
                               IpcTestRecord("367", "N/C", "", "", false, 0, 1000, 1000, 0),
                               IpcTestRecord("327", "N/C", "J1", "1", false, 1, 5000, 5000, 0)})
    f += r + "\n";
  f += "389BOARD_EDGE       X+000000Y+000000 X+040000Y+000000 X+040000Y+030000\n";
  f += "089                 X+000000Y+030000 X+000000Y+000000\n";
  return f + "999\n";
}

}  // namespace orvane::test
