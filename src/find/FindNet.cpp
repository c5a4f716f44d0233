#include <string>

#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FindText.h"
#include "probe/Highlights.h"
#include "view/Zoom.h"

namespace orvane {

namespace {

// Gives every record of one array whose net field equals net the colour and lists it.
template <class Record, class NetOf>
void MarkNet(std::vector<Record>& records, std::string& list, const std::string& net,
             int16_t colour, NetOf netOf) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (netOf(records[i]) != net) continue;
    records[i].Colour = colour;
    AppendHighlight(list, static_cast<int64_t>(i));
  }
}

}  // namespace

void FindNet(Viewer& v) {
  const std::string prompt = "Please Input the Net Name e.g. ：" + FirstRecord(v.board.TopPins).Net;
  const std::string net = CleanAnswer(v.shell.InputBox(prompt, "Find Net"));
  if (net.empty()) return;  // cancelled: highlights and view stay
  ClearAllHighlights(v);
  const int16_t colour = v.PinNailHighlightColour;
  const auto pinNet = [](const PinRecord& p) -> const std::string& { return p.Net; };
  const auto nailNet = [](const NailRecord& n) -> const std::string& { return n.NetName; };
  MarkNet(v.board.TopPins, v.TopPinHighlights, net, colour, pinNet);
  MarkNet(v.board.BottomPins, v.BottomPinHighlights, net, colour, pinNet);
  MarkNet(v.board.TopNails, v.TopNailHighlights, net, colour, nailNet);
  MarkNet(v.board.BottomNails, v.BottomNailHighlights, net, colour, nailNet);
  v.shell.SetStatusText("Net:" + net);
  ZoomToFit(v);
}

}  // namespace orvane
