#include "commands/Commands.h"

#include "render/Renderer.h"

namespace orvane {

bool HandleKeyDown(Viewer& v, int keyCode, const HostActions& host) {
  // The Turn entry is enabled exactly while a board is loaded.
  if (!BoardLoaded(v)) return false;
  const CommandRecord* command = CommandOfKey(keyCode);
  return command != nullptr && RunCommand(v, *command, host);
}

void CheckBoxClicked(Viewer& v, CheckBox box, bool checked) {
  (box == CheckBox::ShowPartName ? v.controls.chkShowPartName : v.controls.chkEnableRightMouse) =
      checked;
  if (box == CheckBox::ShowPartName) RedrawBoard(v);
  v.shell.FocusCanvas();
}

}  // namespace orvane
