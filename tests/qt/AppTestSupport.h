#pragma once
// What the main window's tests share: a shown window, keys through the window system's
// path, answering modal dialogs, and a real board file to open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "qt/MainWindow.h"
#include "support/BoardFiles.h"

namespace orvane::test {

// A main window as the program shows it (maximized, active); commandFile as the command
// line would give it.
std::unique_ptr<MainWindow> ShowWindow(const std::string& commandFile = "");

// The control or menu entry of form with this object name; fails the test when missing.
template <class T>
T* Control(QObject& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) ADD_FAILURE() << "no control " << name;
  return control;
}

// A key pressed and released as the window system delivers it: to the window's focused
// control (or the window), shortcuts first.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The shown modal dialog of type T, if there is one.
template <class T>
T* ShownModal() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<T*>(widget);
    if (dialog != nullptr && dialog->isVisible() && dialog->isModal()) return dialog;
  }
  return nullptr;
}

// Runs act on the next modal dialog of type T once it is shown (within a few seconds).
template <class T>
void WhenModal(std::function<void(T&)> act) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    if (T* dialog = ShownModal<T>()) {
      timer->deleteLater();
      timer->stop();
      act(*dialog);
    } else if (++*tries > 500) {
      timer->deleteLater();
      timer->stop();
      std::string shown;
      for (QWidget* w : QApplication::topLevelWidgets())
        shown += std::string(w->metaObject()->className()) + (w->isVisible() ? "+ " : "- ");
      ADD_FAILURE() << "no modal dialog appeared; windows: " << shown;
    }
  });
  timer->start();
}

// A board file in a temporary folder: the small two-sided board.
struct BoardFile {
  TempDir dir;
  std::string path = WriteBoard(dir, SmallBoard());
};

// Makes another top-level window active and then form again: a later activation.
void Reactivate(QWidget& form);

}  // namespace orvane::test
