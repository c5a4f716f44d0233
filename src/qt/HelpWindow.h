#pragma once
// frmHelp: the list of keys and mouse commands.

#include <QDialog>

namespace orvane {

// The help window: thirteen fixed labels in four groups and the Close button, which is
// both the default (Enter) and the cancel (Esc) button. Nothing in it depends on a board.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner = nullptr);
};

// Shows the help window modally over owner; returns when it is closed.
void ShowHelpWindow(QWidget* owner);

}  // namespace orvane
