#include "qt/ViewerMain.h"

#include <malloc.h>

#include <QApplication>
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

int RunViewer(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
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
  return QApplication::exec();
}

}  // namespace orvane
