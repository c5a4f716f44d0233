#pragma once
// The commands of the table as ovdtool render runs them: the actions it supplies for those
// that need the window (a picture, the unit), and the listing of the whole table.

#include <functional>
#include <string>

#include "ScriptShell.h"
#include "commands/CommandTable.h"
#include "qt/ViewPicture.h"

namespace orvane::ovdtool {

// Whether render can run record: its own action, or one ToolActions supplies.
bool ToolRuns(const CommandRecord& record);

// save-picture writes the view (as view() gives it when run) to the file named by the next
// answer, its format by the name as render's output; no answer cancels it, as the dialog's
// Cancel does. The unit commands choose the unit as View > Units does.
HostActions ToolActions(Viewer& v, ScriptShell& shell, std::function<ScreenView()> view);

// One line per command: its name, its key or shortcut, its menu entry and its help line,
// separated by tabs, under a line naming the columns.
std::string CommandListing();

}  // namespace orvane::ovdtool
