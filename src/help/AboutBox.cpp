#include "help/AboutBox.h"

// Placeholder until this unit is built.
namespace orvane {
void ShowAboutBox(QWidget*) {}
}  // namespace orvane
