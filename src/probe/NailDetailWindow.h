#pragma once
// frmNailDetail: the window that lists the pins and nails on a probed nail's net.

#include <QDialog>

#include "app/Shell.h"

namespace orvane {

class NailDetailWindow : public QDialog {
 public:
  explicit NailDetailWindow(QWidget* owner);

  // Fills labNail, labNet and lstDetail and shows the window modally; returns when closed.
  void ShowDetail(const NailDetail& detail);
};

}  // namespace orvane
