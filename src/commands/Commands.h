#pragma once
// The board commands of the menu bar and the keys that run them.

#include "model/Viewer.h"

namespace orvane {

enum class Command {
  FindComponent,
  FindNail,
  FindPin,
  FindNet,
  ZoomIn,
  ZoomOut,
  ZoomPerfect,
  Turn,
  ToggleNavigator,
  NextFound,      // the next item a find marked (Page Down)
  PreviousFound,  // the previous one (Page Up)
  ClearMarks,     // every mark and label gone (Esc)
  Measure,        // the measure mode (M); Esc ends it
  SeeThrough,     // the other side faint under the shown one, or not (F)
  BothSides,      // both sides side by side, or one (S)
};

// The two check boxes of the main window.
enum class CheckBox { ShowPartName, EnableRightMouse };

// What a click on a check box does once the box has its new state: the part names box
// redraws (its state changes what is printed); both hand the focus back to the canvas.
void CheckBoxClicked(Viewer& v, CheckBox box);

// Runs one board command as its menu entry (or key) does.
void RunCommand(Viewer& v, Command command);

// Virtual-key codes of the keys the main window handles.
namespace vk {
inline constexpr int kEscape = 27, kSpace = 32, kPageUp = 33, kPageDown = 34;
inline constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
inline constexpr int kA = 65, kC = 67, kF = 70, kM = 77, kN = 78, kP = 80, kS = 83, kZ = 90;
inline constexpr int kF3 = 114, kEquals = 187, kMinus = 189;
}  // namespace vk

// The main window's key handler (it sees keys before the focused control). Does nothing
// until a board is loaded; modifiers are not looked at. Esc ends the measure mode. Returns whether
// the key ran a command; the key goes on to the focused control either way.
bool HandleKeyDown(Viewer& v, int keyCode);

}  // namespace orvane
