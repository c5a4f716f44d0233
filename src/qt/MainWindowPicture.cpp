// File > Save Picture and File > Print: the view as the screen shows it, to a file or a
// printer.

#include <QPageLayout>
#include <QPrinter>

#include "qt/BoardCanvas.h"
#include "qt/MainWindow.h"
#include "qt/NavigatorView.h"
#include "qt/PictureDialogs.h"
#include "qt/QtShell.h"
#include "qt/ViewPicture.h"

namespace orvane {

// The view as shown, titled with the board, its side and the time it is taken.
ScreenView MainWindow::View() {
  const QPoint offset = navigator_->pos() - canvas_->pos();
  const double ratio = canvas_->devicePixelRatioF();
  return ScreenView{*viewer_,
                    canvas_->Surface(),
                    navigator_->Surface(),
                    QPoint(qRound(offset.x() * ratio), qRound(offset.y() * ratio)),
                    !navigator_->isHidden(),
                    PictureTitle(boardPath_, viewer_->view.ShowTop, QDateTime::currentDateTime())};
}

void MainWindow::FileSavePicture() {
  CoreGate::Scope scope(gate_);
  const std::optional<PictureFile> file =
      ChoosePictureFile(this, {boardPath_, viewer_->view.ShowTop, QDate::currentDate()});
  if (!file) return;
  const SaveOutcome saved = SaveView(View(), file->path, file->format, file->colours);
  if (!saved)
    shell_->ShowMessage("Can't save the picture in " + file->path + ": " + saved.reason,
                        MessageIcon::Critical);
}

// The page is turned to the view's shape before the dialog, which may change it.
void MainWindow::FilePrint() {
  CoreGate::Scope scope(gate_);
  QPrinter printer(QPrinter::HighResolution);
  const QSize size = canvas_->Surface().PixelSize();
  printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
  const std::optional<Colours> colours =
      ChoosePrintColours(this, printer, {boardPath_, viewer_->view.ShowTop, QDate::currentDate()});
  if (!colours) return;
  if (!PrintView(View(), printer, *colours))
    shell_->ShowMessage("Can't print the picture", MessageIcon::Critical);
}

}  // namespace orvane
