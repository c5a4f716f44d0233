#include "qt/BoardMemory.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "qt/FileNameText.h"
#include "view/SideViewChange.h"
#include "view/Units.h"

namespace orvane {

namespace {

QSettings Settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

QString Decoded(const std::string& path) {
  return QFileInfo(FileNameOf(path)).absoluteFilePath();
}

// A board's group of keys: a path holds characters a key may not.
QString BoardKey(const std::string& path, const char* name) {
  const QByteArray hash =
      QCryptographicHash::hash(Decoded(path).toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStringLiteral("boards/") + QString::fromLatin1(hash) + QLatin1Char('/') +
         QLatin1String(name);
}

// The file as it is now: its size and time of last change.
QString Stamp(const std::string& path) {
  const QFileInfo info(FileNameOf(path));
  return QString::number(info.size()) + QLatin1Char(':') +
         QString::number(info.lastModified().toMSecsSinceEpoch());
}

}  // namespace

std::vector<std::string> RecentFiles() {
  std::vector<std::string> files;
  for (const QString& path : Settings().value(QStringLiteral("recent/files")).toStringList())
    files.push_back(FileNameText(path));
  return files;
}

void AddRecentFile(const std::string& path) {
  QSettings settings = Settings();
  QStringList files = settings.value(QStringLiteral("recent/files")).toStringList();
  const QString file = Decoded(path);
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kRecentFiles) files.removeLast();
  settings.setValue(QStringLiteral("recent/files"), files);
}

LengthUnit RememberedUnit(const std::string& path) {
  const QString name = Settings().value(BoardKey(path, "unit")).toString();
  return UnitNamed(name.toStdString()).value_or(LengthUnit::File);
}

void RememberUnit(const std::string& path, LengthUnit unit) {
  Settings().setValue(BoardKey(path, "unit"), QString::fromLatin1(UnitName(unit).data()));
}

std::optional<ViewPlace> RememberedPlace(const std::string& path) {
  const QSettings settings = Settings();
  if (settings.value(BoardKey(path, "stamp")).toString() != Stamp(path)) return std::nullopt;
  const QStringList parts =
      settings.value(BoardKey(path, "view")).toString().split(QLatin1Char(';'));
  // The view of the sides came fifth later: a place kept before it is of one side.
  if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
  bool ok[3] = {};
  ViewPlace place{parts[0] == QLatin1String("top"),
                  parts[1].toDouble(&ok[0]),
                  {parts[2].toDouble(&ok[1]), parts[3].toDouble(&ok[2])}};
  if (!ok[0] || !ok[1] || !ok[2]) return std::nullopt;
  if (parts.size() == 5)
    place.sides = SideViewNamed(parts[4].toStdString()).value_or(SideView::OneSide);
  return place;
}

void RememberPlace(const std::string& path, const ViewPlace& place) {
  QSettings settings = Settings();
  settings.setValue(BoardKey(path, "stamp"), Stamp(path));
  const QString view = QString::fromLatin1(place.top ? "top" : "bottom") + QLatin1Char(';') +
                       QString::number(place.zoom, 'g', 17) + QLatin1Char(';') +
                       QString::number(place.centre.x, 'g', 17) + QLatin1Char(';') +
                       QString::number(place.centre.y, 'g', 17) + QLatin1Char(';') +
                       QString::fromLatin1(SideViewName(place.sides));
  settings.setValue(BoardKey(path, "view"), view);
}

}  // namespace orvane
