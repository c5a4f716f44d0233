#pragma once
// frmNailDetail: the window that lists the pins and nails on a probed nail's net.

#include <QDialog>

#include "model/Shell.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvane {

class NailDetailWindow : public QDialog {
 public:
  // "Nail Detail", fixed size, no minimize or maximize button; cmdClose ("&Close") is
  // both the Enter and the Esc button.
  explicit NailDetailWindow(QWidget* owner);

  // Fills labNail, labNet and lstDetail and shows the window modally; returns when closed.
  void ShowDetail(const NailDetail& detail);

  // Replaces the labels and the list items with these contents, items in their order.
  void Fill(const NailDetail& detail);

 private:
  void FitLabels();

  QLabel* labNail_;
  QLabel* labNet_;
  QLabel* labPosition_;  // where the nail stands
  QListWidget* lstDetail_;
  QPushButton* cmdClose_;
};

}  // namespace orvane
