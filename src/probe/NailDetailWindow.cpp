#include "probe/NailDetailWindow.h"

// Placeholder until this unit is built.
namespace orvane {
NailDetailWindow::NailDetailWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("frmNailDetail");
}
void NailDetailWindow::ShowDetail(const NailDetail&) {}
}  // namespace orvane
