#include <array>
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

// The three fields joined by blanks, so each word of each field is one entry (an empty
// field in the middle leaves an empty entry).
std::string AskPinList(Viewer& v) {
  const PinRecord& example = FirstRecord(v.board.TopPins);
  FindDialogRequest request;
  request.caption = "Find Pin";
  request.names = NameList::PartsAndPins;
  request.example = "Please Input PartName and Pin Number e.g. ：" + example.Part + "." +
                    std::to_string(example.Pin);
  const std::array<std::string, 3> fields = v.shell.FindDialog(request);
  return CleanAnswer(fields[0]) + " " + CleanAnswer(fields[1]) + " " + CleanAnswer(fields[2]);
}

// The two sides space their readouts differently.
std::string PinStatus(const PinRecord& p, bool top) {
  const std::string number = std::to_string(p.Pin);
  if (top) return "Part:" + p.Part + "  Number:" + number + " Name:" + p.Name + " Net:" + p.Net;
  return "Part:" + p.Part + " Number:" + number + " Name:" + p.Name + "  Net:" + p.Net;
}

}  // namespace

void FindPin(Viewer& v) {
  FindPinsNamed(v, AskPinList(v));
}

void FindPinsNamed(Viewer& v, const std::string& list) {
  ClearAllHighlights(v);
  std::vector<std::string> missing;
  const std::optional<FoundItem> first = MarkPinList(v, list, &missing);
  const std::string notFound = NotFoundNote("Pin: ", missing);
  if (!first) {
    if (!notFound.empty()) ShowStatus(v, notFound);
    RedrawBoard(v);
    return;
  }
  const PinRecord& found = (first->top ? v.board.TopPins : v.board.BottomPins)[first->index];
  const std::string readout = PinStatus(found, first->top);
  TurnAndZoomToFind(v, first->top);
  SetFindStatus(v, {readout, notFound});
  CentreOn(v, found.X, found.Y);  // where the turn and zoom have moved it
}

}  // namespace orvane
