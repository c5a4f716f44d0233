#include "qt/DialogMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "qt/FileNameText.h"

namespace orvane {

namespace {

// The program's settings of the user, whichever name the running program has.
QSettings Settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

QString Key(const QString& kind, const char* name) {
  return kind + QLatin1Char('/') + QLatin1String(name);
}

bool IsFolder(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString StartFolder(const QString& kind, const std::string& boardPath) {
  const QSettings settings = Settings();
  const QString board = FileNameOf(boardPath);
  const QString last = settings.value(Key(kind, "folder")).toString();
  if (settings.value(Key(kind, "board")).toString() == board && IsFolder(last)) return last;
  const QString boardFolder = board.isEmpty() ? QString() : QFileInfo(board).absolutePath();
  if (IsFolder(boardFolder)) return boardFolder;
  if (IsFolder(last)) return last;
  return QDir::currentPath();
}

void RememberFolder(const QString& kind, const std::string& boardPath, const QString& chosenFile) {
  QSettings settings = Settings();
  settings.setValue(Key(kind, "folder"), QFileInfo(chosenFile).absolutePath());
  settings.setValue(Key(kind, "board"), FileNameOf(boardPath));
}

QVariant RememberedChoice(const QString& kind, const QString& name, const QVariant& fallback) {
  return Settings().value(kind + QLatin1Char('/') + name, fallback);
}

void RememberChoice(const QString& kind, const QString& name, const QVariant& value) {
  Settings().setValue(kind + QLatin1Char('/') + name, value);
}

void ForgetDialogMemory() {
  Settings().clear();
}

}  // namespace orvane
