#pragma once
// frmFind: the three-field find dialog.

#include <array>
#include <string>

#include "model/Shell.h"
#include "qt/SuggestionPopup.h"

class QWidget;

namespace orvane {

// Creates a fresh find dialog centred over owner, fills it from request, shows it modally
// and returns Text1..Text3 as they stand when it is hidden (OK or Esc); three empty texts
// when it was closed from its title bar. The dialog is destroyed before returning. With a
// suggest, each field lists what it suggests while the user types.
std::array<std::string, 3> RunFindDialog(QWidget* owner, const FindDialogRequest& request,
                                         const SuggestionSource& suggest = {});

}  // namespace orvane
