#include <optional>
#include <string>
#include <vector>

#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FindText.h"
#include "find/PinList.h"
#include "render/Renderer.h"

namespace orvane {

namespace {

std::string ComponentPrompt(const Viewer& v) {
  const PinRecord& pin = FirstRecord(v.board.TopPins);
  return "Please Input the Componet(Part) Name e.g. ：" + FirstRecord(v.board.TopParts).Name +
         "\r\nOr you can input part.pinNumber e.g.:" + pin.Part + "." + std::to_string(pin.Pin);
}

// What an answer asks for: a component name, and the pins "U1.1.2" names (" U1.1 U1.2")
// when a "." stands at its second character or later.
struct ComponentQuery {
  std::string name;
  std::optional<std::string> pins;
};

ComponentQuery ParseComponentAnswer(const std::string& answer) {
  const size_t dot = answer.find('.');
  if (dot == std::string::npos || dot == 0) return {answer, std::nullopt};
  ComponentQuery query{answer.substr(0, dot), std::string()};
  size_t start = dot + 1;
  while (true) {
    const size_t end = answer.find('.', start);
    *query.pins += " " + query.name + "." + answer.substr(start, end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return query;
}

// Marks the first box called name and sets the side's list to its index alone.
std::optional<size_t> MarkBox(Viewer& v, std::vector<PartBox>& parts, std::string& list,
                              const std::string& name) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!NameMatches(parts[i].Name, name)) continue;
    parts[i].Colour = v.settings.PartHighlightColour;
    list = std::to_string(i);
    return i;
  }
  return std::nullopt;
}

// The box of the component, top side searched first.
std::optional<FoundItem> MarkComponent(Viewer& v, const std::string& name) {
  if (auto i = MarkBox(v, v.board.TopParts, v.marks.TopPartHighlights, name))
    return FoundItem{true, *i};
  if (auto i = MarkBox(v, v.board.BottomParts, v.marks.BottomPartHighlights, name))
    return FoundItem{false, *i};
  return std::nullopt;
}

}  // namespace

void FindComponent(Viewer& v) {
  const std::string answer = CleanAnswer(
      v.shell.FindInputBox(ComponentPrompt(v), "Find Componet(Part)", NameList::PartsAndPins));
  if (answer.empty()) return;  // cancelled: highlights and view stay
  FindComponentNamed(v, answer);
}

void FindComponentNamed(Viewer& v, const std::string& answer) {
  ClearAllHighlights(v);
  const ComponentQuery query = ParseComponentAnswer(answer);
  std::vector<std::string> missingPins;
  if (query.pins) MarkPinList(v, *query.pins, &missingPins);
  const std::optional<FoundItem> found = MarkComponent(v, query.name);
  const std::string pinsNote = NotFoundNote("Pin: ", missingPins);
  if (!found) {
    SetFindStatus(v, {NotFoundNote("Part: ", {query.name}), pinsNote});
    RedrawBoard(v);  // pins marked through the list stay marked
    return;
  }
  TurnAndZoomToFind(v, found->top);
  // A found box has no readout of its own; the status bar says only what is amiss, and no
  // longer names what an earlier probe or find showed.
  SetFindStatus(v, {pinsNote});
  // A turn swaps the roles of X1 and X2, so on the bottom side this is the right corner.
  const PartBox& box = ShownParts(v)[found->index];
  CentreOn(v, box.X1, box.Y1);
}

}  // namespace orvane
