#pragma once
// What the lists window's tabs share: the look of their tables (whole rows selected one
// at a time, nothing edited in place, rows one line high, no row numbers, the last column
// to the edge) and buttons that call a callback set later.

#include <QString>
#include <functional>

class QAbstractButton;
class QTableView;

namespace orvane {

void MakeRowTable(QTableView& table);

// The widget, given its object name.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Calls callback, when it is set, at every click of button; callback must live as long
// as the button (a member of the widget that holds it).
void CallOnClick(QAbstractButton& button, const std::function<void()>& callback);

}  // namespace orvane
