#pragma once
// A Shell for benchmarks: a board is loaded, nothing is shown, every prompt is cancelled.

#include "model/Shell.h"

namespace orvane::bench {

class QuietShell : public Shell {
 public:
  void ShowMessage(const std::string&, MessageIcon) override {}
  std::string InputBox(const std::string&, const std::string&) override { return {}; }
  std::array<std::string, 3> FindDialog(const FindDialogRequest& r) override { return r.fields; }
  void ShowNailDetail(const NailDetail&) override {}
  void SetBusyPointer(bool) override {}
  void SetStatusText(const std::string&) override {}
  void SetWindowCaption(const std::string&) override {}
  void SetSideCaption(const std::string&) override {}
  void SetNavigatorVisible(bool) override {}
  void EnableAllControls() override {}
  void FocusCanvas() override {}
};

}  // namespace orvane::bench
