/*
 * Frames a dialog by replacing its window flags as a whole, then fixes its pixel size from twips
 * at that dialog's own scale.
 */
#include "qt/FixedDialog.h"

#include "qt/Twips.h"

namespace orvane {

void MakeFixedDialog(QDialog& dialog, int width, int height) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
  const TwipScale twips = TwipScale::Of(dialog);
  dialog.setFixedSize(twips.PixelsX(width), twips.PixelsY(height));
}

}  // namespace orvane
