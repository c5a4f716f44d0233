#include "probe/NailDetail.h"

#include <vector>

#include "probe/Highlights.h"
#include "view/Units.h"

namespace orvane {
namespace {

void AddPinsOnNet(const std::vector<PinRecord>& pins, const std::string& net,
                  std::vector<std::string>& items) {
  for (const PinRecord& pin : pins) {
    if (pin.Net == net) items.push_back(pin.Part + "." + pin.Name);
  }
}

void AddNailsOnNet(const std::vector<NailRecord>& nails, const std::string& net,
                   std::vector<std::string>& items) {
  for (const NailRecord& nail : nails) {
    if (nail.NetName == net) items.push_back(nail.Nail);
  }
}

}  // namespace

NailDetail BuildNailDetail(const Board& board, const NailRecord& nail) {
  const std::string& net = nail.NetName;
  NailDetail detail;
  detail.nailLabel = "Nail:" + nail.Nail;
  detail.netLabel = "Net:" + net;
  AddPinsOnNet(board.TopPins, net, detail.items);
  AddPinsOnNet(board.BottomPins, net, detail.items);
  AddNailsOnNet(board.TopNails, net, detail.items);
  AddNailsOnNet(board.BottomNails, net, detail.items);
  return detail;
}

void ShowNailDetail(Viewer& v) {
  const std::string& list = ShownNailHighlights(v);
  const auto& nails = ShownNails(v);
  const std::vector<int64_t> entries = ReadHighlightList(list);
  if (entries.empty()) return;
  // Right after a probe the list names one nail of the current board.
  const int64_t i = entries.front();
  if (i < 0 || static_cast<uint64_t>(i) >= nails.size()) return;
  const NailRecord& nail = nails[static_cast<size_t>(i)];
  NailDetail detail = BuildNailDetail(v.board, nail);
  detail.position = PositionText(FilePosition(v.view.Frame, nail.X, nail.Y), v.view.Unit);
  v.shell.ShowNailDetail(detail);
}

}  // namespace orvane
