#include "qt/ViewerMain.h"

#include <malloc.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "qt/BoardPrefetch.h"
#include "qt/MainWindow.h"
#include "reader/BoardFileReader.h"

namespace orvane {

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

void RunViewer(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
  // Large images (the canvas, its snapshots) come straight from mmap: with the default
  // threshold, glibc copies between images allocated after a freed one run many times
  // slower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // The board named on the command line is read while the toolkit starts. Its name is
  // taken before QApplication takes its own options out of argv, and again after: a
  // name that differs is not the one read ahead and is read at its load.
  auto prefetch = std::make_unique<BoardPrefetch>();
  prefetch->Start(CommandLineText(argc, argv), DefaultReaderPath());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  MainWindow window(CommandLineText(argc, argv), std::move(prefetch));
  window.ShowMaximized();
  if (shown) shown(window);
  const int code = QApplication::exec();
  // The window has closed, and the program ends now: it waits neither for a board still
  // being read ahead (its reader process dies with the program) nor for a large board to be
  // freed record by record. Nothing is ever written, so nothing is lost.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace orvane
