#include "commands/Commands.h"

#include <optional>

#include "commands/MeasureMode.h"
#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FoundSteps.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/SideViewChange.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {

namespace {

std::optional<Command> CommandOfKey(int keyCode) {
  switch (keyCode) {
    case vk::kEquals: return Command::ZoomIn;
    case vk::kMinus: return Command::ZoomOut;
    case vk::kSpace: return Command::Turn;
    case vk::kP: return Command::FindPin;
    case vk::kC: return Command::FindComponent;
    case vk::kN: return Command::FindNet;
    case vk::kA: return Command::FindNail;
    case vk::kZ: return Command::ZoomPerfect;
    case vk::kF3: return Command::ToggleNavigator;
    case vk::kPageDown: return Command::NextFound;
    case vk::kPageUp: return Command::PreviousFound;
    case vk::kEscape: return Command::ClearMarks;
    case vk::kM: return Command::Measure;
    case vk::kF: return Command::SeeThrough;
    case vk::kS: return Command::BothSides;
    default: return std::nullopt;
  }
}

// The arrow keys pan by a tenth of the canvas; the board moves against the arrow's view.
bool PanForArrow(Viewer& v, int keyCode) {
  const double w = v.Picture1.Width() / 10.0, h = v.Picture1.Height() / 10.0;
  switch (keyCode) {
    case vk::kLeft: PanBy(v, static_cast<float>(w), 0); return true;
    case vk::kUp: PanBy(v, 0, static_cast<float>(h)); return true;
    case vk::kRight: PanBy(v, static_cast<float>(-w), 0); return true;
    case vk::kDown: PanBy(v, 0, static_cast<float>(-h)); return true;
    default: return false;
  }
}

}  // namespace

void RunCommand(Viewer& v, Command command) {
  switch (command) {
    case Command::FindComponent: FindComponent(v); break;
    case Command::FindNail: FindNail(v); break;
    case Command::FindPin: FindPin(v); break;
    case Command::FindNet: FindNet(v); break;
    case Command::ZoomIn: ZoomIn(v); break;
    case Command::ZoomOut: ZoomOut(v); break;
    case Command::ZoomPerfect: ZoomToFit(v); break;
    case Command::Turn:
      TurnBoard(v);
      RefreshFindStatus(v);  // what a find marked on the side not shown has changed sides
      RedrawBoard(v);
      break;
    case Command::ToggleNavigator: v.shell.SetNavigatorVisible(!v.shell.NavigatorVisible()); break;
    case Command::NextFound: StepThroughFound(v, true); break;
    case Command::PreviousFound: StepThroughFound(v, false); break;
    case Command::ClearMarks:
      ClearAllHighlights(v);
      RedrawBoard(v);
      break;
    case Command::Measure: StartMeasure(v); break;
    case Command::SeeThrough: ToggleSideView(v, SideView::SeeThrough); break;
    case Command::BothSides: ToggleSideView(v, SideView::BothSides); break;
  }
}

bool HandleKeyDown(Viewer& v, int keyCode) {
  // The Turn entry is enabled exactly while a board is loaded.
  if (!v.shell.CommandsEnabled()) return false;
  if (PanForArrow(v, keyCode)) return true;
  // Esc ends a measure first; without one it clears the marks.
  if (keyCode == vk::kEscape && EndMeasure(v)) return true;
  const auto command = CommandOfKey(keyCode);
  if (!command) return false;
  RunCommand(v, *command);
  return true;
}

void CheckBoxClicked(Viewer& v, CheckBox box) {
  if (box == CheckBox::ShowPartName) RedrawBoard(v);
  v.shell.FocusCanvas();
}

}  // namespace orvane
