#include "qt/OpenFileDialog.h"
#include "qt/FileNameText.h"

#include <QFile>
#include <QFileDialog>
#include <QWidget>

#include "qt/DialogMemory.h"

namespace orvane {

namespace {

const QString kOpenKind = QStringLiteral("Open");

std::optional<QString> ChooseWithFileDialog(QWidget* owner, const QString& folder) {
  QFileDialog dialog(owner);
  OpenFileDialog::Configure(dialog, folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

OpenFileDialog::OpenFileDialog(QWidget& owner) : QObject(&owner), owner_(owner) {
  chooser_ = [this](QWidget* parent) {
    return ChooseWithFileDialog(parent, StartFolder(kOpenKind, boardPath_));
  };
  setObjectName(QStringLiteral("CommonDialog1"));
}

std::optional<std::string> OpenFileDialog::Choose() {
  const std::optional<QString> path = chooser_(&owner_);
  if (!path) return std::nullopt;
  RememberFolder(kOpenKind, boardPath_, *path);
  return FileNameText(*path);
}

// Each entry is shown by its pattern; "*.*" matches every file, as it does on Windows.
void OpenFileDialog::Configure(QFileDialog& dialog, const QString& folder) {
  dialog.setDirectory(folder);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters({QStringLiteral("*.ovd (*.ovd)"), QStringLiteral("*.* (*)")});
}

}  // namespace orvane
