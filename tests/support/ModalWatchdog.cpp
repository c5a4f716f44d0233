#include "support/ModalWatchdog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace orvane::test {

ModalWatchdog::ModalWatchdog(int limitMs, QObject* parent) : QObject(parent), limitMs_(limitMs) {
  // The timer fires inside the modal window's own event loop too.
  connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
  timer_.start(100);
}

std::string ModalWatchdog::Describe(const QWidget& window) {
  std::string text = window.metaObject()->className();
  text += " \"" + window.windowTitle().toStdString() + "\"";
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) text += ": " + label->text().simplified().toStdString();
  }
  return text;
}

void ModalWatchdog::Check() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != watched_) {
    watched_ = modal;
    since_.start();
    return;
  }
  if (modal == nullptr || since_.elapsed() < limitMs_) return;
  ADD_FAILURE() << "a modal window was left open for " << limitMs_ / 1000
                << " s and is closed now: " << Describe(*modal);
  watched_ = nullptr;
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

}  // namespace orvane::test
