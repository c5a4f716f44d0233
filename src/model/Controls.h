#pragma once
// What the main window's controls show, held by the core: the window mirrors each change,
// so the core never asks the window what it shows.

#include <string>

namespace orvane {

struct Controls {
  bool chkShowPartName = false;      // "&Show part Name": every part's name drawn
  bool chkEnableRightMouse = false;  // "&Enable Right Mouse Function": right clicks probe
  std::string StatusText;            // the status bar's first panel
};

}  // namespace orvane
