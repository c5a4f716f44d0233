#include "find/FindCommon.h"

#include <algorithm>
#include <unordered_set>

#include "probe/Highlights.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {

void ClearAllHighlights(Viewer& v) {
  ClearPinNailHighlights(v);
  ClearPartHighlights(v);
}

void TurnAndZoomToFind(Viewer& v, bool top) {
  if (top != v.ShowTop) TurnBoard(v);
  // The scales are integers; their quotient is taken in double and handed on as a float.
  const double factor = static_cast<double>(v.FindScale) / v.BoardScale;
  ZoomAt(v, static_cast<float>(factor), 0, 0);
}

namespace {

size_t DistinctEntries(std::string_view list) {
  const std::vector<int64_t> entries = ReadHighlightList(list);
  return std::unordered_set<int64_t>(entries.begin(), entries.end()).size();
}

}  // namespace

std::string NotFoundNote(std::string_view label, const std::vector<std::string>& terms) {
  if (terms.empty()) return {};
  std::string note(label);
  for (size_t i = 0; i < terms.size(); ++i) note += (i ? ", " : "") + terms[i];
  return note + " not found";
}

std::string HiddenSideNote(const Viewer& v) {
  // A nail can stand several times in its list; it is still one nail.
  const size_t hidden = DistinctEntries(HiddenPinHighlights(v)) +
                        DistinctEntries(HiddenNailHighlights(v)) +
                        DistinctEntries(HiddenPartHighlights(v));
  if (hidden == 0) return {};
  return std::to_string(hidden) + " found on the side not shown";
}

std::string JoinStatus(std::initializer_list<std::string> parts) {
  std::string status;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!status.empty()) status += "  ";
    status += part;
  }
  return status;
}

void AddOnce(std::vector<std::string>& terms, const std::string& term) {
  if (std::find(terms.begin(), terms.end(), term) == terms.end()) terms.push_back(term);
}

void CentreOn(Viewer& v, double x, double y) {
  const double dx = v.Picture1.Width() / 2.0 - x;
  const double dy = v.Picture1.Height() / 2.0 - y;
  PanBy(v, static_cast<float>(dx), static_cast<float>(dy));
}

}  // namespace orvane
