#include "qt/PictureDialogs.h"
#include "qt/FileNameText.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <array>

namespace orvane {

namespace {

struct PictureType {
  const char* filter;
  const char* extension;
  PictureFormat format;
};

constexpr std::array<PictureType, 3> kTypes = {{
    {"PNG image (*.png)", "png", PictureFormat::Png},
    {"SVG drawing (*.svg)", "svg", PictureFormat::Svg},
    {"PDF document (*.pdf)", "pdf", PictureFormat::Pdf},
}};

QCheckBox* MakeOnWhiteBox(QWidget* parent) {
  auto* box = new QCheckBox(QStringLiteral("on white"), parent);
  box->setObjectName(QStringLiteral("chkOnWhite"));
  return box;
}

Colours ColoursOf(const QCheckBox& onWhite) {
  return onWhite.isChecked() ? Colours::OnWhite : Colours::AsOnScreen;
}

}  // namespace

std::optional<PictureFile> ChoosePictureFile(QWidget* owner) {
  QFileDialog dialog(owner, QStringLiteral("Save Picture"));
  dialog.setObjectName(QStringLiteral("dlgSavePicture"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog of Qt's own, which takes the "on white" box below its fields.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList filters;
  for (const PictureType& type : kTypes) filters << QString::fromLatin1(type.filter);
  dialog.setNameFilters(filters);
  QCheckBox* onWhite = MakeOnWhiteBox(&dialog);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(onWhite, grid->rowCount(), 0, 1, grid->columnCount());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

  std::string path = FileNameText(dialog.selectedFiles().front());
  std::optional<PictureFormat> format = FormatOfFileName(path);
  if (!format) {
    const auto chosen = filters.indexOf(dialog.selectedNameFilter());
    const PictureType& type = kTypes[chosen < 0 ? 0 : static_cast<size_t>(chosen)];
    path += std::string(".") + type.extension;
    format = type.format;
  }
  return PictureFile{path, *format, ColoursOf(*onWhite)};
}

std::optional<Colours> ChoosePrintColours(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  auto* tab = new QWidget;
  tab->setWindowTitle(QStringLiteral("Colours"));
  auto* layout = new QVBoxLayout(tab);
  QCheckBox* onWhite = MakeOnWhiteBox(tab);
  layout->addWidget(onWhite);
  layout->addStretch();
  dialog.setOptionTabs({tab});
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ColoursOf(*onWhite);
}

}  // namespace orvane
