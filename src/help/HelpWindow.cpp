#include "help/HelpWindow.h"

// Placeholder until this unit is built.
namespace orvane {
void ShowHelpWindow(QWidget*) {}
}  // namespace orvane
