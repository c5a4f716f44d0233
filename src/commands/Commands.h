#pragma once
// The main window's key handler and check boxes. The commands themselves are the records
// of commands/CommandTable.h.

#include "commands/CommandTable.h"
#include "model/Viewer.h"

namespace orvane {

// The two check boxes of the main window.
enum class CheckBox { ShowPartName, EnableRightMouse };

// What a click on a check box does once the box has its new state, checked: the controls
// keep it; the part names box redraws (its state changes what is printed); both hand the
// focus back to the canvas.
void CheckBoxClicked(Viewer& v, CheckBox box, bool checked);

// Virtual-key codes of the keys the main window handles.
namespace vk {
inline constexpr int kEscape = 27, kSpace = 32, kPageUp = 33, kPageDown = 34;
inline constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
inline constexpr int kA = 65, kC = 67, kF = 70, kL = 76, kM = 77, kN = 78, kP = 80, kS = 83;
inline constexpr int kZ = 90;
inline constexpr int kF3 = 114, kEquals = 187, kMinus = 189;
}  // namespace vk

// The main window's key handler (it sees keys before the focused control): runs the
// table's command of the key, its action or the host's. Does nothing until a board is
// loaded; modifiers are not looked at. Returns whether the key ran a command; the key goes
// on to the focused control either way.
bool HandleKeyDown(Viewer& v, int keyCode, const HostActions& host = {});

}  // namespace orvane
