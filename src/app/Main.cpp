// orvane: the board viewer. The command line's arguments, joined by single blanks, name a
// board file to open when the window first becomes active.

#include <malloc.h>

#include <QApplication>
#include <string>

#include "app/MainWindow.h"

namespace {

std::string CommandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Large images (the canvas, its snapshots) come straight from mmap: with the default
  // threshold, glibc copies between images allocated after a freed one run many times
  // slower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  // QApplication has taken its own options out of argv by now.
  orvane::MainWindow window(CommandLineText(argc, argv));
  window.ShowMaximized();
  return QApplication::exec();
}
