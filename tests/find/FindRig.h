#pragma once
// A viewer on a recording canvas and a fake shell, for the find commands. The records
// come from support/Records.h.

#include <gtest/gtest.h>

#include <string>

#include "model/Viewer.h"
#include "support/RecordingViewer.h"
#include "support/Records.h"

namespace orvane::test {

// "：", the full-width colon of the prompts.
inline const std::string kWideColon = "\xEF\xBC\x9A";

// A loaded board on a canvas of 9000 x 6000 twips, top side shown at scale 1000, fitted
// with extents 9 x 6 file units, so that the fit scale is 900. Each test fills the arrays.
struct FindRig : RecordingViewer {
  FindRig() {
    v.view.ShowTop = true;
    v.view.BoardScale = 1000;
    v.view.CentreX = 4500;
    v.view.CentreY = 3000;
    v.view.ExtentX = 9;
    v.view.ExtentY = 6;
    v.controls.commandsEnabled = true;
  }
};

}  // namespace orvane::test
