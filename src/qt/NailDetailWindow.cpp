#include "qt/NailDetailWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include "qt/Twips.h"
#include "qt/FixedDialog.h"

namespace orvane {
namespace {

// The window's design sizes, in twips.
constexpr int kWindowWidth = 3975, kWindowHeight = 5520;
constexpr TwipRect kLabNail{120, 120, 1095, 255};
constexpr TwipRect kLabNet{1440, 120, 2055, 255};
constexpr TwipRect kLstDetail{120, 600, 3615, 4155};
constexpr TwipRect kCmdClose{720, 4920, 2055, 495};

QLabel* MakeLabel(QWidget* window, const char* name, const TwipRect& place) {
  auto* label = new QLabel(window);
  label->setObjectName(name);
  // Net and nail texts are shown as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(TwipScale::Of(*window).Pixels(place));
  return label;
}

}  // namespace

NailDetailWindow::NailDetailWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("frmNailDetail");
  setWindowTitle("Nail Detail");
  MakeFixedDialog(*this, kWindowWidth, kWindowHeight);
  const TwipScale twips = TwipScale::Of(*this);

  labNail_ = MakeLabel(this, "labNail", kLabNail);
  labNet_ = MakeLabel(this, "labNet", kLabNet);

  lstDetail_ = new QListWidget(this);
  lstDetail_->setObjectName("lstDetail");
  lstDetail_->setSortingEnabled(false);
  lstDetail_->setGeometry(twips.Pixels(kLstDetail));

  cmdClose_ = new QPushButton("&Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setGeometry(twips.Pixels(kCmdClose));
  // Enter presses the default button; Esc rejects the dialog: both close it.
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void NailDetailWindow::Fill(const NailDetail& detail) {
  labNail_->setText(QString::fromStdString(detail.nailLabel));
  labNet_->setText(QString::fromStdString(detail.netLabel));
  lstDetail_->clear();
  for (const std::string& item : detail.items) lstDetail_->addItem(QString::fromStdString(item));
}

void NailDetailWindow::ShowDetail(const NailDetail& detail) {
  Fill(detail);
  exec();
}

}  // namespace orvane
