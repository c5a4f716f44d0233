#include <string>

#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FindText.h"
#include "probe/Highlights.h"
#include "render/Renderer.h"
#include "view/Zoom.h"

namespace orvane {

namespace {

// Gives every record of one array whose net field names net the colour, and lists it.
// Returns how many it marked.
template <class Record>
size_t MarkNet(std::vector<Record>& records, std::string Record::*netField, std::string& list,
               const std::string& net, int16_t colour) {
  size_t marked = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!NameMatches(records[i].*netField, net)) continue;
    records[i].Colour = colour;
    AppendHighlight(list, static_cast<int64_t>(i));
    ++marked;
  }
  return marked;
}

}  // namespace

void FindNet(Viewer& v) {
  const std::string prompt = "Please Input the Net Name e.g. ：" + FirstRecord(v.board.TopPins).Net;
  const std::string net = CleanAnswer(v.shell.FindInputBox(prompt, "Find Net", NameList::Nets));
  if (net.empty()) return;  // cancelled: highlights and view stay
  FindNetNamed(v, net);
}

void FindNetNamed(Viewer& v, const std::string& net) {
  ClearAllHighlights(v);
  const int16_t colour = v.settings.PinNailHighlightColour;
  const size_t marked =
      MarkNet(v.board.TopPins, &PinRecord::Net, v.marks.TopPinHighlights, net, colour) +
      MarkNet(v.board.BottomPins, &PinRecord::Net, v.marks.BottomPinHighlights, net, colour) +
      MarkNet(v.board.TopNails, &NailRecord::NetName, v.marks.TopNailHighlights, net, colour) +
      MarkNet(v.board.BottomNails, &NailRecord::NetName, v.marks.BottomNailHighlights, net, colour);
  if (marked == 0) {
    // Nothing to show: the view stays where it was.
    ShowStatus(v, NotFoundNote("Net:", {net}));
    RedrawBoard(v);
    return;
  }
  SetFindStatus(v, {"Net:" + net});
  ZoomToFit(v);
}

}  // namespace orvane
