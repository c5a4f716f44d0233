#include "qt/FontFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "platform/ChildProcess.h"

namespace orvane {

void UseFontsBesideProgram() {
  if (qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) return;
  const QString folder =
      QString::fromStdString(platform::ExecutableFolder()) + QStringLiteral("/fonts");
  if (QDir(folder).exists()) qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(folder).toUtf8());
}

void UseOffscreenFontAsOnLinux() {
#ifdef _WIN32
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QGuiApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
}

}  // namespace orvane
