/*
 * Answers prompts from a queue filled beforehand, one entry per prompt, and echoes them to the
 * optional stream; messages are also kept for the caller to read afterwards.
 */
#include "ScriptShell.h"

namespace orvane::ovdtool {

void ScriptShell::Print(const std::string& line) const {
  if (out_ != nullptr) std::fprintf(out_, "%s\n", line.c_str());
}

void ScriptShell::ShowMessage(const std::string& text, MessageIcon) {
  messages_.push_back(text);
  Print("message: " + text);
}

std::string ScriptShell::InputBox(const std::string& prompt, const std::string& title) {
  Print("prompt: " + title + ": " + prompt);
  if (answers_.empty()) return {};
  std::string answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

std::array<std::string, 3> ScriptShell::FindDialog(const FindDialogRequest& request) {
  Print("prompt: " + request.caption + ": " + request.example);
  std::array<std::string, 3> fields = request.fields;
  if (answers_.empty()) return fields;
  const std::string answer = std::move(answers_.front());
  answers_.pop_front();
  size_t start = 0;
  for (auto& field : fields) {
    // For "R1|", the first field becomes "R1" and start is 3, equal to the size, so the second is
    // set to empty; start then becomes 4 and the third stays prefilled. Text after a third bar is
    // dropped.
    if (start > answer.size()) break;
    const size_t bar = answer.find('|', start);
    field = answer.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    start = bar == std::string::npos ? answer.size() + 1 : bar + 1;
  }
  return fields;
}

void ScriptShell::ShowNailDetail(const NailDetail& detail) {
  Print("nail detail: " + detail.nailLabel + " " + detail.netLabel);
  for (const auto& item : detail.items) Print("  " + item);
}

}  // namespace orvane::ovdtool
