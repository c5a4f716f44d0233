/*
 * Builds a fixed-size modal dialog from a layout in twips and fills it with a nail's details. The
 * constructor creates the widgets once, scaling each rectangle to the screen's resolution.
 * ShowDetail then replaces their contents through Fill and blocks in exec until the dialog is
 * closed, so one window can be shown repeatedly.
 */
#include "probe/NailDetailWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <cmath>

namespace orvane {
namespace {

constexpr double kTwipsPerInch = 1440;

// The window's design sizes, in twips.
constexpr int kWindowWidth = 3975, kWindowHeight = 5520;
struct TwipsRect {
  int x, y, width, height;
};
constexpr TwipsRect kLabNail{120, 120, 1095, 255};
constexpr TwipsRect kLabNet{1440, 120, 2055, 255};
constexpr TwipsRect kLstDetail{120, 600, 3615, 4155};
constexpr TwipsRect kCmdClose{720, 4920, 2055, 495};

int ToPixels(int twips, int dpi) {
  // Dividing by a double keeps the fraction until rounding. At 96 dpi the window's 3975 by 5520
  // twips become 265 by 368 pixels.
  return static_cast<int>(std::nearbyint(twips * dpi / kTwipsPerInch));
}

QRect PixelRect(const QWidget& window, const TwipsRect& r) {
  // Each axis is scaled by its own resolution, as the two may differ.
  const int dx = window.logicalDpiX(), dy = window.logicalDpiY();
  return {ToPixels(r.x, dx), ToPixels(r.y, dy), ToPixels(r.width, dx), ToPixels(r.height, dy)};
}

QLabel* MakeLabel(QWidget* window, const char* name, const TwipsRect& r) {
  // The window is the parent and deletes the label with itself, as it does the list and the
  // button.
  auto* label = new QLabel(window);
  label->setObjectName(name);
  // Net and nail texts are shown as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(PixelRect(*window, r));
  return label;
}

}  // namespace

NailDetailWindow::NailDetailWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmNailDetail");
  setWindowTitle("Nail Detail");
  setFixedSize(ToPixels(kWindowWidth, logicalDpiX()), ToPixels(kWindowHeight, logicalDpiY()));
  setSizeGripEnabled(false);

  labNail_ = MakeLabel(this, "labNail", kLabNail);
  labNet_ = MakeLabel(this, "labNet", kLabNet);

  lstDetail_ = new QListWidget(this);
  lstDetail_->setObjectName("lstDetail");
  // The items stay in the order they were gathered, pins before nails.
  lstDetail_->setSortingEnabled(false);
  lstDetail_->setGeometry(PixelRect(*this, kLstDetail));

  cmdClose_ = new QPushButton("&Close", this);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setGeometry(PixelRect(*this, kCmdClose));
  // Enter presses the default button; Esc rejects the dialog: both close it.
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void NailDetailWindow::Fill(const NailDetail& detail) {
  labNail_->setText(QString::fromStdString(detail.nailLabel));
  labNet_->setText(QString::fromStdString(detail.netLabel));
  // Without this the items of the previous nail would stay above the new ones.
  lstDetail_->clear();
  for (const std::string& item : detail.items) lstDetail_->addItem(QString::fromStdString(item));
}

void NailDetailWindow::ShowDetail(const NailDetail& detail) {
  Fill(detail);
  exec();
}

}  // namespace orvane
