#include "qt/ViewerMain.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Program.h"
#include "qt/BoardPrefetch.h"
#include "qt/FontFolder.h"
#include "qt/MainWindow.h"
#include "reader/BoardFileReader.h"

namespace orvane {

namespace {

std::string JoinedText(const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i) text += (i > 0 ? " " : "") + arguments[i];
  return text;
}

// The arguments after the program's name, as Qt left them (its own options taken out).
std::vector<std::string> ArgumentsLeft() {
  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  return arguments;
}

}  // namespace

void RunViewer(int argc, char** argv, const std::function<void(MainWindow&)>& shown) {
  // Large images (the canvas, its snapshots) come straight from mmap: with the default
  // threshold, glibc copies between images allocated after a freed one run many times
  // slower.
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // The board named on the command line is read while the toolkit starts. Its name is
  // taken before QApplication takes its own options out of argv, and again after: a
  // name that differs is not the one read ahead and is read at its load.
  auto prefetch = std::make_unique<BoardPrefetch>();
  prefetch->Start(JoinedText(platform::ProgramArguments(argc, argv)), DefaultReaderPath());
  UseFontsBesideProgram();
  QApplication app(argc, argv);
  UseOffscreenFontAsOnLinux();
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  MainWindow window(JoinedText(ArgumentsLeft()), std::move(prefetch));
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
