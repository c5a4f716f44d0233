#include "qt/NailDetailWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <algorithm>

#include "qt/FittingFont.h"
#include "qt/FixedDialog.h"
#include "qt/Twips.h"

namespace orvane {
namespace {

// The window's design sizes, in twips.
constexpr int kWindowWidth = 3975, kWindowHeight = 5520;
constexpr TwipRect kLabNail{120, 120, 1095, 255};
constexpr TwipRect kLabNet{1440, 120, 2055, 255};
constexpr TwipRect kLabPosition{120, 375, 3615, 225};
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
  labPosition_ = MakeLabel(this, "labPosition", kLabPosition);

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
  labPosition_->setText(QString::fromStdString(detail.position));
  FitLabels();
  lstDetail_->clear();
  for (const std::string& item : detail.items) lstDetail_->addItem(QString::fromStdString(item));
}

// Long nail and net names are shown whole: each label as wide as its text, the net label
// moved right of the nail label where they would meet, the window as wide as they need.
void NailDetailWindow::FitLabels() {
  const TwipScale twips = TwipScale::Of(*this);
  setFixedWidth(twips.PixelsX(kWindowWidth));
  labNail_->setGeometry(twips.Pixels(kLabNail));
  labNet_->setGeometry(twips.Pixels(kLabNet));
  WidenToText(*labNail_);
  const int gap = twips.PixelsX(kLabNet.left - (kLabNail.left + kLabNail.width));
  labNet_->move(std::max(labNet_->x(), labNail_->geometry().right() + 1 + gap), labNet_->y());
  WidenToText(*labNet_);
}

void NailDetailWindow::ShowDetail(const NailDetail& detail) {
  Fill(detail);
  exec();
}

}  // namespace orvane
