#pragma once
// A Shell that records what the core asked of the window and answers prompts from queues.

#include <deque>
#include <string>
#include <vector>

#include "model/Shell.h"

namespace orvane::test {

class FakeShell : public Shell {
 public:
  struct Message {
    std::string text;
    MessageIcon icon;
  };

  // Answers for the next input boxes and find dialogs, in order; "" / three empty texts
  // once they run out.
  std::deque<std::string> inputAnswers;
  std::deque<std::array<std::string, 3>> findAnswers;

  // What was asked and shown.
  std::vector<Message> messages;
  std::vector<std::pair<std::string, std::string>> inputPrompts;  // prompt, title
  std::vector<FindDialogRequest> findRequests;
  std::vector<NailDetail> nailDetails;
  std::vector<bool> pointerChanges;  // true busy, false default
  std::string status;
  std::string windowCaption = "No Image";
  std::string sideCaption = "No image";
  bool navigatorVisible = false;
  bool enabled = false;
  int canvasFocusCount = 0;

  void ShowMessage(const std::string& text, MessageIcon icon) override {
    messages.push_back({text, icon});
  }
  std::string InputBox(const std::string& prompt, const std::string& title) override {
    inputPrompts.emplace_back(prompt, title);
    return Next(inputAnswers, std::string());
  }
  std::array<std::string, 3> FindDialog(const FindDialogRequest& request) override {
    findRequests.push_back(request);
    return Next(findAnswers, std::array<std::string, 3>{});
  }
  void ShowNailDetail(const NailDetail& detail) override { nailDetails.push_back(detail); }
  void SetBusyPointer(bool busy) override { pointerChanges.push_back(busy); }
  void SetStatusText(const std::string& text) override { status = text; }
  void SetWindowCaption(const std::string& text) override { windowCaption = text; }
  void SetSideCaption(const std::string& text) override { sideCaption = text; }
  void SetNavigatorVisible(bool visible) override { navigatorVisible = visible; }
  void EnableAllControls() override { enabled = true; }
  void FocusCanvas() override { ++canvasFocusCount; }

 private:
  template <class T>
  static T Next(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
  }
};

}  // namespace orvane::test
