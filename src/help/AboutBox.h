#pragma once
// frmAbout: the title, version and credits, and the System Info button.

class QWidget;

namespace orvane {

// Shows the About box modally over owner; returns when it is closed.
void ShowAboutBox(QWidget* owner);

}  // namespace orvane
