#pragma once
// File names between Qt and the core, which holds them as UTF-8 texts in the system's own
// spelling (backslashes on Windows). QFile::encodeName would give the ANSI code page on
// Windows, which loses names outside it.

#include <QDir>
#include <QString>
#include <string>

namespace orvane {

inline std::string FileNameText(const QString& name) {
  return QDir::toNativeSeparators(name).toStdString();
}

inline QString FileNameOf(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace orvane
