#pragma once
// The Shell of ovdtool: prompts are answered from the command line, and what the window
// would show is recorded (and printed, when an output stream is given).

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "model/Shell.h"

namespace orvane::ovdtool {

class ScriptShell : public Shell {
 public:
  // out: where shown texts are printed as they come (nullptr prints nothing).
  explicit ScriptShell(std::FILE* out = nullptr) : out_(out) {}

  // Each answers the next prompt in order. For the three-field find dialog the text is
  // split at "|" into Text1, Text2, Text3; a missing part leaves that field as prefilled.
  // With no answer left, an input box is cancelled and a find dialog returns as prefilled.
  void AddAnswer(std::string answer) { answers_.push_back(std::move(answer)); }

  const std::vector<std::string>& Messages() const { return messages_; }

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  std::string InputBox(const std::string& prompt, const std::string& title) override;
  std::array<std::string, 3> FindDialog(const FindDialogRequest& request) override;
  void ShowNailDetail(const NailDetail& detail) override;
  void SetBusyPointer(bool) override {}
  void SetStatusText(const std::string&) override {}
  void SetWindowCaption(const std::string& text) override { windowCaption_ = text; }
  void SetSideCaption(const std::string& text) override { sideCaption_ = text; }
  void SetNavigatorVisible(bool) override {}
  void EnableAllControls() override {}
  void FocusCanvas() override {}

  const std::string& SideCaption() const { return sideCaption_; }
  const std::string& WindowCaption() const { return windowCaption_; }

 private:
  void Print(const std::string& line) const;

  std::FILE* out_;
  std::deque<std::string> answers_;
  std::vector<std::string> messages_;
  std::string windowCaption_ = "No Image";
  std::string sideCaption_ = "No image";
};

}  // namespace orvane::ovdtool
