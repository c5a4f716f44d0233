#pragma once
// frmHelp: the list of keys and mouse commands.

class QWidget;

namespace orvane {

// Shows the help window modally over owner; returns when it is closed.
void ShowHelpWindow(QWidget* owner);

}  // namespace orvane
