#pragma once
// The frame both Help dialogs share: a fixed border of a design size in twips, a close
// box and no minimize or maximize button.

#include <QDialog>

namespace orvane {

// Gives dialog its flags and fixes its inner size to width x height twips.
void MakeFixedDialog(QDialog& dialog, int width, int height);

}  // namespace orvane
