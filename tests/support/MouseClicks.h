#pragma once
// A double click as the window system delivers it to a widget: press, release, then the
// second press as a double-click event, and its release. QTest::mouseDClick on a widget
// sends the double-click event alone, so tests take this instead.

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace orvane::test {

inline void DoubleClick(QWidget& widget, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(&widget, button, {}, at);
  QTest::mouseRelease(&widget, button, {}, at);
  QTest::mouseDClick(&widget, button, {}, at);
  QTest::mouseRelease(&widget, button, {}, at);
}

}  // namespace orvane::test
