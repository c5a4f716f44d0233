/*
 * Looks up and starts programs through Qt from UTF-8 paths; a directory does not count as a file.
 */
#include "qt/SystemLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace orvane {

bool SystemLauncher::FileExists(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).isFile();
}

bool SystemLauncher::StartDetached(const std::string& path) {
  if (path.empty()) return false;
  return QProcess::startDetached(QString::fromStdString(path), {});
}

}  // namespace orvane
