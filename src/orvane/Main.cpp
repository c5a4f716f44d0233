// orvane: the board viewer. The command line's arguments, joined by single blanks, name a
// board file to open when the window first becomes active.

#include "qt/ViewerMain.h"

int main(int argc, char** argv) {
  return orvane::RunViewer(argc, argv);
}
