#include "qt/PictureDialogs.h"
#include "qt/FileNameText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <array>

#include "qt/DialogMemory.h"

namespace orvane {

namespace {

const QString kSaveKind = QStringLiteral("SavePicture");
const QString kPrintKind = QStringLiteral("Print");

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

QString ExtensionOf(size_t type) {
  return QString::fromLatin1(kTypes[type].extension);
}

// The type last saved, by its extension; PNG at first.
size_t RememberedType() {
  const QString extension = RememberedChoice(kSaveKind, "format", "png").toString();
  for (size_t type = 0; type < kTypes.size(); ++type)
    if (ExtensionOf(type) == extension) return type;
  return 0;
}

size_t TypeOf(PictureFormat format) {
  for (size_t type = 0; type < kTypes.size(); ++type)
    if (kTypes[type].format == format) return type;
  return 0;
}

QCheckBox* MakeOnWhiteBox(QWidget* parent, bool checked) {
  auto* box = new QCheckBox(QStringLiteral("on white"), parent);
  box->setObjectName(QStringLiteral("chkOnWhite"));
  box->setChecked(checked);
  return box;
}

Colours ColoursOf(const QCheckBox& onWhite) {
  return onWhite.isChecked() ? Colours::OnWhite : Colours::AsOnScreen;
}

}  // namespace

QString SuggestedPictureName(const PictureSubject& subject) {
  const QString board = QFileInfo(FileNameOf(subject.boardPath)).completeBaseName();
  return (board.isEmpty() ? QStringLiteral("board") : board) +
         (subject.top ? QStringLiteral("-top-") : QStringLiteral("-bottom-")) +
         subject.date.toString(Qt::ISODate);
}

std::optional<PictureFile> ChoosePictureFile(QWidget* owner, const PictureSubject& subject) {
  QFileDialog dialog(owner, QStringLiteral("Save Picture"));
  dialog.setObjectName(QStringLiteral("dlgSavePicture"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog of Qt's own, which takes the "on white" box below its fields.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList filters;
  for (const PictureType& type : kTypes) filters << QString::fromLatin1(type.filter);
  dialog.setNameFilters(filters);
  dialog.setDirectory(StartFolder(kSaveKind, subject.boardPath));
  const size_t remembered = RememberedType();
  dialog.selectNameFilter(filters[static_cast<qsizetype>(remembered)]);
  // The dialog gives the name the extension of each type chosen after.
  dialog.selectFile(SuggestedPictureName(subject) + QLatin1Char('.') + ExtensionOf(remembered));
  QCheckBox* onWhite =
      MakeOnWhiteBox(&dialog, RememberedChoice(kSaveKind, "onWhite", false).toBool());
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(onWhite, grid->rowCount(), 0, 1, grid->columnCount());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

  const QString chosenPath = dialog.selectedFiles().front();
  std::string path = FileNameText(chosenPath);
  std::optional<PictureFormat> format = FormatOfFileName(path);
  if (!format) {
    const auto chosen = filters.indexOf(dialog.selectedNameFilter());
    const PictureType& type = kTypes[chosen < 0 ? 0 : static_cast<size_t>(chosen)];
    path += std::string(".") + type.extension;
    format = type.format;
  }
  RememberFolder(kSaveKind, subject.boardPath, chosenPath);
  RememberChoice(kSaveKind, "format", ExtensionOf(TypeOf(*format)));
  RememberChoice(kSaveKind, "onWhite", onWhite->isChecked());
  return PictureFile{path, *format, ColoursOf(*onWhite)};
}

// The option goes beside the dialog's own fields, above its buttons, where it is seen
// without opening the options; in a dialog laid out otherwise it gets a tab of its own.
std::optional<Colours> ChoosePrintColours(QWidget* owner, QPrinter& printer,
                                          const PictureSubject& subject) {
  printer.setDocName(SuggestedPictureName(subject));
  QPrintDialog dialog(&printer, owner);
  // The file to print to, should a file be chosen; the printer chosen stays the system's.
  if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
    file->setText(QDir(StartFolder(kPrintKind, subject.boardPath))
                      .filePath(SuggestedPictureName(subject) + QStringLiteral(".pdf")));
  QCheckBox* onWhite =
      MakeOnWhiteBox(&dialog, RememberedChoice(kPrintKind, "onWhite", true).toBool());
  if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout()); box && box->count() > 0) {
    box->insertWidget(box->count() - 1, onWhite);
  } else {
    auto* tab = new QWidget;
    tab->setWindowTitle(QStringLiteral("Colours"));
    auto* layout = new QVBoxLayout(tab);
    onWhite->setParent(tab);
    layout->addWidget(onWhite);
    layout->addStretch();
    dialog.setOptionTabs({tab});
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  RememberChoice(kPrintKind, "onWhite", onWhite->isChecked());
  if (!printer.outputFileName().isEmpty())
    RememberFolder(kPrintKind, subject.boardPath, printer.outputFileName());
  return ColoursOf(*onWhite);
}

}  // namespace orvane
