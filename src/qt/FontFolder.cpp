#include "qt/FontFolder.h"

#include <QByteArray>
#include <QDir>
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

}  // namespace orvane
