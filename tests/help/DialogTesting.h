#pragma once
// Helpers for the dialog tests: design twips in pixels, acting on a modal window from
// inside its own event loop, and the ways a dialog is closed.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orvane::test {

// Pixels of a twip distance at dpi, rounded half to even.
inline int Pixels(int twips, int dpi) {
  return static_cast<int>(std::nearbyint(twips * dpi / 1440.0));
}

// Runs act on the active modal window as soon as the event loop of the next modal window
// runs. act must close that window, or the test would wait for ever.
inline void OnNextModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act = std::move(act)] { act(QApplication::activeModalWidget()); });
}

// One way of closing a shown dialog, with real key and mouse events.
struct CloseWay {
  const char* what;
  void (*close)(QDialog&);
};

inline std::ostream& operator<<(std::ostream& out, const CloseWay& way) {
  return out << way.what;
}

// Enter, keypad Enter, Esc, the close box and a click on the default button.
// A close way's name as a test's: its words run together, each capitalised ("KeypadEnter").
inline std::string CloseWayName(const testing::TestParamInfo<CloseWay>& info) {
  std::string name;
  bool capital = true;
  for (const char c : std::string(info.param.what)) {
    if (c == ' ') {
      capital = true;
      continue;
    }
    name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

inline std::vector<CloseWay> CloseWays() {
  return {
      {"Enter", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }},
      {"keypad Enter",
       [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Esc", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }},
      {"close box", [](QDialog& d) { d.close(); }},
      {"click on the default button",
       [](QDialog& d) {
         for (QPushButton* button : d.findChildren<QPushButton*>()) {
           if (button->isDefault()) QTest::mouseClick(button, Qt::LeftButton);
         }
       }},
  };
}

// Shows dialog, makes it the active window, closes it the given way; true when it is
// hidden afterwards.
inline bool ClosesBy(QDialog& dialog, const CloseWay& way) {
  dialog.show();
  dialog.activateWindow();
  if (!QTest::qWaitForWindowActive(&dialog)) return false;
  way.close(dialog);
  return !dialog.isVisible();
}

}  // namespace orvane::test
