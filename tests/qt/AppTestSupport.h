#pragma once
// What the main window's tests share: a shown window, keys through the window system's
// path, answering modal dialogs, and a real board file to open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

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

// Plays script on the modal dialog that opens next, once it is the active window (the
// caller then runs the dialog). A dialog the script leaves open fails the test and is closed
// by close, so that the test ends either way.
void PlayOnNextDialog(std::function<void(QDialog&)> script, std::function<void(QDialog&)> close);

// path as Qt's file dialogs and menus give it: '/' between the folders on every system.
inline QString QtPath(const std::filesystem::path& path) {
  return QDir::fromNativeSeparators(QString::fromStdString(platform::PathText(path)));
}

// Whether the list of suggestions that typing into a find field opens is shown.
inline bool SuggestionsOpen(const QWidget& dialog) {
  for (const QListWidget* list : dialog.findChildren<QListWidget*>("lstSuggestions"))
    if (list->isVisible()) return true;
  return false;
}

// Answers the next modal dialog of type Dialog (the find dialog, an input box): types into
// its focused control through the window system after one Backspace, then Esc or Enter as
// closing. An Esc first closes the list of suggestions that typing opened.
template <class Dialog>
void AnswerDialog(const QString& typed, Qt::Key closing) {
  WhenModal<Dialog>([typed, closing](Dialog& dialog) {
    if constexpr (std::is_same_v<Dialog, QDialog>) {
      EXPECT_EQ(dialog.objectName(), "frmFind");
    }
    QWindow* window = dialog.windowHandle();
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar c : typed) QTest::keyClick(window, c.toLatin1());
    if (closing == Qt::Key_Escape && SuggestionsOpen(dialog)) QTest::keyClick(window, closing);
    QTest::keyClick(window, closing);
  });
}

// A board file in a temporary folder: the small two-sided board.
struct BoardFile {
  TempDir dir;
  std::string path = WriteBoard(dir, SmallBoard());
};

// Makes another top-level window active and then form again: a later activation.
void Reactivate(QWidget& form);

}  // namespace orvane::test
