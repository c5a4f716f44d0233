#pragma once
// What the main window's controls show, held by the core: the window mirrors each change,
// so the core never asks the window what it shows.

#include <string>

namespace orvane {

struct Controls {
  bool chkShowPartName = false;      // "&Show part Name": every part's name drawn
  bool chkEnableRightMouse = false;  // "&Enable Right Mouse Function": right clicks probe
  std::string StatusText;            // the status bar's first panel
  std::string PositionText;          // the panel beside it: the pointer's position, the mode
  bool navigatorVisible = false;     // the navigator picNavigate shown
  bool commandsEnabled = false;      // every control enabled: a board has been loaded
};

}  // namespace orvane
