#include "find/FindDialog.h"

// Placeholder until this unit is built.
namespace orvane {
std::array<std::string, 3> RunFindDialog(QWidget*, const FindDialogRequest&) { return {}; }
}  // namespace orvane
